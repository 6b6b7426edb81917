"""What VTK's own reader finds in the files the page saves, as JSON.

    read_run_data.py STEP.vti   the grid and each point array, its values
                                as little-endian Float32 bytes in base64
    read_run_data.py RUN.zip    the collection's steps and files, the zip's
                                names, and each step file's grid as read

Run with Debian's python3, which has python3-vtk9.
"""
import base64
import json
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

from vtkmodules.util.numpy_support import vtk_to_numpy
from vtkmodules.vtkIOXML import vtkXMLImageDataReader


def read_image_data(path, with_values=True):
    reader = vtkXMLImageDataReader()
    reader.SetFileName(path)
    reader.Update()
    data = reader.GetOutput()
    points = data.GetPointData()
    arrays = {}
    for i in range(points.GetNumberOfArrays()):
        array = points.GetArray(i)
        values = vtk_to_numpy(array)
        arrays[array.GetName()] = {
            "type": str(values.dtype),
            "count": int(values.size),
        }
        if with_values:
            arrays[array.GetName()]["base64"] = base64.b64encode(
                values.astype("<f4").tobytes()).decode()
    return {"dimensions": data.GetDimensions(), "spacing": data.GetSpacing(),
            "origin": data.GetOrigin(), "arrays": arrays}


def read_zip(path):
    with zipfile.ZipFile(path) as archive, tempfile.TemporaryDirectory() as folder:
        names = archive.namelist()
        archive.extractall(folder)
        collection = ElementTree.parse(f"{folder}/world.pvd").getroot()
        steps = [{"timestep": int(d.get("timestep")), "file": d.get("file")}
                 for d in collection.iter("DataSet")]
        grids = {s["file"]: read_image_data(f"{folder}/{s['file']}", False)
                 for s in steps if s["file"] in names}
        return {"names": names, "steps": steps, "grids": grids}


if __name__ == "__main__":
    given = sys.argv[1]
    print(json.dumps(read_zip(given) if given.endswith(".zip") else read_image_data(given)))
