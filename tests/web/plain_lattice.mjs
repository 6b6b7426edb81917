// The run written plainly in the test, straight from the lattice's rules,
// to compare the page's numbers with: nothing here comes from the program.
// Single precision as the rules round it: Math.fround wherever a value is
// rounded to a float, doubles elsewhere.

const f32 = Math.fround;
const SIZE = 50;
const SITES = SIZE * SIZE * SIZE;
const LINKS = 19;

// The velocities (dx, dy, dz) by index, and each one's opposite.
const VELOCITIES = [
  [0, 0, 0], [0, 0, -1], [-1, 0, 0], [0, 1, 0], [1, 0, 0], [0, -1, 0], [0, 0, 1],
  [-1, 0, -1], [0, 1, -1], [1, 0, -1], [0, -1, -1], [-1, -1, 0], [-1, 1, 0], [1, 1, 0],
  [1, -1, 0], [-1, 0, 1], [0, 1, 1], [1, 0, 1], [0, -1, 1],
];
const OPPOSITE = VELOCITIES.map(([x, y, z]) =>
  VELOCITIES.findIndex(([a, b, c]) => a === -x && b === -y && c === -z));

// By class: rest, axis, diagonal.
const classOf = (i) => (i === 0 ? 0 : i <= 6 ? 1 : 2);
const LENGTH = [0, 1, f32(Math.SQRT2)];
const WEIGHT = [f32(1 / 3), f32(1 / 18), f32(1 / 36)];
const LINEAR = [0, f32(1 / 6), f32(1 / 12)];
const QUADRATIC = [0, 0.25, 0.125];
const SPEED_SQUARED = [-0.5, f32(-1 / 12), f32(-1 / 24)];

const TAU = f32(0.56);
const LINK_SCALE = 0.5;
const STRENGTH = f32(0.42);

const number = (column, row, plane) => (plane * SIZE + row) * SIZE + column;

// The link of direction (dx, dy, dz) leads to (column + dx, row - dy,
// plane + dz); none past the cube's faces; the rest link to the site itself.
function wire() {
  const neighbour = new Int32Array(SITES * LINKS);
  for (let plane = 0; plane < SIZE; plane++) {
    for (let row = 0; row < SIZE; row++) {
      for (let column = 0; column < SIZE; column++) {
        VELOCITIES.forEach(([dx, dy, dz], i) => {
          const [c, r, p] = [column + dx, row - dy, plane + dz];
          const inside = [c, r, p].every((x) => x >= 0 && x < SIZE);
          neighbour[number(column, row, plane) * LINKS + i] = inside ? number(c, r, p) : -1;
        });
      }
    }
  }
  return neighbour;
}

/** The run, a step at a time: every site's tracer, density and speed. */
export class PlainLattice {
  constructor() {
    this.neighbour = wire();
    this.f = new Float32Array(SITES * LINKS);
    this.fpost = new Float32Array(SITES * LINKS);
    this.tracer = new Float32Array(SITES);
    this.density = new Float32Array(SITES);
    this.speed = new Float32Array(SITES);
    this.lengths = VELOCITIES.map((_, i) => f32(LENGTH[classOf(i)] * LINK_SCALE));
    // The source, and its populations copied to the links facing it.
    const source = number(25, 25, 25);
    this.tracer[source] = STRENGTH;
    for (let i = 0; i < LINKS; i++) {
      const k = classOf(i);
      const g = f32(LINEAR[k] * LINK_SCALE + WEIGHT[k]);
      const h = f32(QUADRATIC[k] * LINK_SCALE * LINK_SCALE + g);
      const f = f32((SPEED_SQUARED[k] + h) * STRENGTH);
      this.f[source * LINKS + i] = f;
      const to = this.neighbour[source * LINKS + i];
      if (to >= 0) this.f[to * LINKS + OPPOSITE[i]] = f;
    }
  }

  step() {
    const { f, fpost, neighbour, lengths } = this;
    const inverseTau = f32(1 / TAU);
    for (let site = 0; site < SITES; site++) {
      let density = 0;
      let sum = 0;
      for (let i = 0; i < LINKS; i++) {
        if (neighbour[site * LINKS + i] < 0) continue;
        density = f32(density + f[site * LINKS + i]);
        sum = f32(sum + f32(f[site * LINKS + i] * lengths[i]));
      }
      const speed = density === 0 ? 0 : f32((1 / density) * sum);
      this.density[site] = density;
      this.speed[site] = speed;
      for (let i = 0; i < LINKS; i++) {
        const k = classOf(i);
        const s = f32(LENGTH[k] * speed);
        const feq = f32(density * (WEIGHT[k] + f32(LINEAR[k] * s) +
          f32(QUADRATIC[k] * f32(s * s)) + f32(SPEED_SQUARED[k] * speed * speed)));
        const fi = f[site * LINKS + i];
        fpost[site * LINKS + i] = f32(fi - inverseTau * f32(fi - feq));
      }
    }
    for (let site = 0; site < SITES; site++) {
      for (let l = 0; l < LINKS; l++) {
        const d = OPPOSITE[l];
        const v = fpost[site * LINKS + d];
        const to = neighbour[site * LINKS + d];
        const receiver = to < 0 ? site : to;
        this.tracer[receiver] = f32(this.tracer[receiver] + v);
        f[site * LINKS + d] = v;
        if (to >= 0 && v > f[to * LINKS + OPPOSITE[d]]) f[to * LINKS + OPPOSITE[d]] = v;
        fpost[site * LINKS + d] = 0;
      }
    }
  }

  /** A copy of the lattice as it is now, to read its values later. */
  copy() {
    const copy = Object.create(PlainLattice.prototype);
    for (const name of ["tracer", "density", "speed"]) copy[name] = this[name].slice();
    return copy;
  }

  /** A site's values. */
  at(column, row, plane) {
    const n = number(column, row, plane);
    return { tracer: this.tracer[n], density: this.density[n], speed: this.speed[n] };
  }
}
