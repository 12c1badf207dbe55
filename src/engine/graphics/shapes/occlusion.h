#pragma once

struct Mesh;

/// Darkens the vertices that other parts of the mesh crowd: creases, undersides and corners. 0 leaves them alone.
void BakeOcclusion(Mesh& mesh, float strength);
