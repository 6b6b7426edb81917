// The run written plainly in the test, straight from the lattice's rules,
// to compare the page's numbers with: nothing here comes from the program.
// Single precision as the rules round it: Math.fround wherever a value is
// rounded to a float, doubles elsewhere.

const f32 = Math.fround;
const SIZE = 50;
const LINKS = 19;

// The velocities (dx, dy, dz) by index, and each one's opposite.
const VELOCITIES = [
  [0, 0, 0], [0, 0, -1], [-1, 0, 0], [0, 1, 0], [1, 0, 0], [0, -1, 0], [0, 0, 1],
  [-1, 0, -1], [0, 1, -1], [1, 0, -1], [0, -1, -1], [-1, -1, 0], [-1, 1, 0], [1, 1, 0],
  [1, -1, 0], [-1, 0, 1], [0, 1, 1], [1, 0, 1], [0, -1, 1],
];
const OPPOSITE = VELOCITIES.map(([x, y, z]) =>
  VELOCITIES.findIndex(([a, b, c]) => a === -x && b === -y && c === -z));
// Length, weight and the three equilibrium coefficients, by index: rest,
// axis, diagonal.
const CLASSES = [[0, f32(1 / 3), 0, 0, -0.5],
                 [1, f32(1 / 18), f32(1 / 6), 0.25, f32(-1 / 12)],
                 [f32(Math.SQRT2), f32(1 / 36), f32(1 / 12), 0.125, f32(-1 / 24)]];
const CONSTANTS = VELOCITIES.map((_, i) => CLASSES[i === 0 ? 0 : i <= 6 ? 1 : 2]);
const LINK_SCALE = 0.5;
const LINK_LENGTHS = CONSTANTS.map(([length]) => f32(length * LINK_SCALE));

const number = (column, row, plane) => (plane * SIZE + row) * SIZE + column;
const SITES = SIZE ** 3;

/**
 * The run up to the last of `steps`: at each of them, every site's values
 * (`fields(step)`, in the lattice's order) and one site's (`at`).
 */
export function plainRun(steps) {
  // Link i of (c, r, p) leads to (c + dx, r - dy, p + dz); none past a face.
  const neighbour = new Int32Array(SITES * LINKS);
  for (let n = 0; n < SITES; n++) {
    const [c, r, p] = [n % SIZE, Math.floor(n / SIZE) % SIZE, Math.floor(n / SIZE ** 2)];
    VELOCITIES.forEach(([dx, dy, dz], i) => {
      const to = [c + dx, r - dy, p + dz];
      neighbour[n * LINKS + i] = to.every((x) => x >= 0 && x < SIZE) ? number(...to) : -1;
    });
  }
  const f = new Float32Array(SITES * LINKS);
  const fpost = new Float32Array(SITES * LINKS);
  const tracer = new Float32Array(SITES);
  const density = new Float32Array(SITES);
  const speed = new Float32Array(SITES);
  // The source: strength 0.42, the link scale standing for the speed.
  const source = number(25, 25, 25);
  const strength = f32(0.42);
  tracer[source] = strength;
  CONSTANTS.forEach(([, w, a, b, c], i) => {
    const g = f32(a * LINK_SCALE + w);
    const value = f32((c + f32(b * LINK_SCALE * LINK_SCALE + g)) * strength);
    f[source * LINKS + i] = value;
    const to = neighbour[source * LINKS + i];
    if (to >= 0) f[to * LINKS + OPPOSITE[i]] = value;
  });

  const inverseTau = f32(1 / f32(0.56));
  const kept = {};
  for (let step = 1; step <= Math.max(...steps); step++) {
    for (let n = 0; n < SITES; n++) {
      let rho = 0;
      let sum = 0;
      for (let i = 0; i < LINKS; i++) {
        if (neighbour[n * LINKS + i] < 0) continue;
        rho = f32(rho + f[n * LINKS + i]);
        sum = f32(sum + f32(f[n * LINKS + i] * LINK_LENGTHS[i]));
      }
      const u = rho === 0 ? 0 : f32((1 / rho) * sum);
      density[n] = rho;
      speed[n] = u;
      for (let i = 0; i < LINKS; i++) {
        const [length, w, a, b, c] = CONSTANTS[i];
        const s = f32(length * u);
        const feq = f32(rho * (w + f32(a * s) + f32(b * f32(s * s)) + f32(c * u * u)));
        const fi = f[n * LINKS + i];
        fpost[n * LINKS + i] = f32(fi - inverseTau * f32(fi - feq));
      }
    }
    for (let n = 0; n < SITES; n++) {
      for (const d of OPPOSITE) {
        const v = fpost[n * LINKS + d];
        const to = neighbour[n * LINKS + d];
        tracer[to < 0 ? n : to] = f32(tracer[to < 0 ? n : to] + v);
        f[n * LINKS + d] = v;
        if (to >= 0 && v > f[to * LINKS + OPPOSITE[d]]) f[to * LINKS + OPPOSITE[d]] = v;
        fpost[n * LINKS + d] = 0;
      }
    }
    if (steps.includes(step)) {
      kept[step] = { tracer: tracer.slice(), density: density.slice(), speed: speed.slice() };
    }
  }
  return {
    fields: (step) => kept[step],
    at(step, column, row, plane) {
      const n = number(column, row, plane);
      return { tracer: kept[step].tracer[n], density: kept[step].density[n],
               speed: kept[step].speed[n] };
    },
  };
}
