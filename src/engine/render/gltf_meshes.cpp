/*
 * Builds the meshes of a file, each a list of parts with vertices, indices, morph shapes and a
 * material. Materials are read first, because primitives refer to them by index and each part
 * takes its own copy. `ReadPart` checks the indices and the attribute lengths before anything is
 * looked up through them.
 */
#include <algorithm>

#include "engine/render/gltf_readers.h"

namespace cd {
namespace {

// A texture leads to an image and that to a buffer view, so a picture kept outside the file's
// buffers throws in `ViewBytes`.
TexturePtr ReadTexture(const GltfFile& file, int index) {
  const tinygltf::Model& document = file.document();
  const auto bytes = file.ViewBytes(document.images.at(document.textures.at(index).source).bufferView);
  return Texture::FromEncoded({bytes.begin(), bytes.end()});
}

Material ReadMaterial(const GltfFile& file, const tinygltf::Material& source) {
  const auto& surface = source.pbrMetallicRoughness;
  const nlohmann::json extras = ExtrasOf(source);
  const Vec4 color = ToVector(surface.baseColorFactor, Vec4(1.0f));

  Material material;
  material.color = {color.r, color.g, color.b, color.a};
  if (surface.baseColorTexture.index >= 0) material.texture = ReadTexture(file, surface.baseColorTexture.index);
  // The order matters: `additive` in the extras wins over `BLEND`. Other alpha modes stay solid.
  if (source.alphaMode == "BLEND") material.mode = Material::Mode::Translucent;
  if (extras.value("additive", false)) material.mode = Material::Mode::Additive;
  // The extension's presence is enough; its contents are not read.
  material.lit = !source.extensions.contains("KHR_materials_unlit");
  material.double_sided = source.doubleSided;
  material.emissive = ToVector(source.emissiveFactor);
  material.rim = extras.value("rim", material.rim);
  material.outline = extras.value("outline", material.outline);
  return material;
}

// Needs normals that start at zero and indices in whole, valid triangles. A cross product is twice
// as long as its triangle's area, so larger faces weigh more: legs of 2 and 1 at a right angle add
// a vector of length 2.
void AverageNormals(MeshPart& part) {
  for (std::size_t i = 0; i < part.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) -> Vertex& { return part.vertices[part.indices[i + n]]; };
    const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    for (std::size_t n = 0; n < 3; ++n) corner(n).normal += face;
  }
  for (Vertex& vertex : part.vertices) {
    // The sum is zero for a vertex that no triangle uses or whose faces cancel out. Normalizing it
    // would divide by zero, so it points up instead.
    vertex.normal = glm::length(vertex.normal) > 0.0f ? glm::normalize(vertex.normal) : Vec3(0, 1, 0);
  }
}

MeshPart ReadPart(const GltfFile& file, const tinygltf::Primitive& source) {
  Require(source.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
  MeshPart part;
  for (const Vec4 position : file.Vectors(source.attributes.at("POSITION"))) part.vertices.push_back({Vec3(position)});
  const std::size_t count = part.vertices.size();
  // A primitive without indices has index -1 here and throws.
  part.indices = file.Indices(source.indices);
  Require(part.indices.size() % 3 == 0 && std::ranges::all_of(part.indices, [&](auto index) { return index < count; }),
          "indices do not make triangles of the vertices");

  // An absent attribute becomes `count` copies of `fill`. In a present one `fill` completes short
  // elements, so a colour of three components gets alpha 1.
  const auto read = [&](const std::map<std::string, int>& attributes, const char* name, Vec4 fill) {
    const auto found = attributes.find(name);
    auto values = found == attributes.end() ? std::vector(count, fill) : file.Vectors(found->second, fill);
    // The loop below indexes every list up to `count`.
    Require(values.size() == count, "attributes differ in length");
    return values;
  };
  const auto normals = read(source.attributes, "NORMAL", Vec4(0.0f));
  const auto uvs = read(source.attributes, "TEXCOORD_0", Vec4(0.0f));
  const auto colors = read(source.attributes, "COLOR_0", Vec4(1.0f));
  for (std::size_t i = 0; i < count; ++i) {
    part.vertices[i].normal = normals[i];
    part.vertices[i].uv = uvs[i];
    // The half rounds to nearest once the fraction is dropped: 0.5 gives 127.5 + 0.5 = 128, and 1
    // gives 255.5, which ends as 255.
    part.vertices[i].color = glm::clamp(colors[i], 0.0f, 1.0f) * 255.0f + 0.5f;
  }
  // Comes after the loop, which has set the missing normals to zero.
  if (!source.attributes.contains("NORMAL")) AverageNormals(part);
  for (const auto& target : source.targets) {
    // A target that moves no positions still adds a shape of zeros, so shape numbers keep matching
    // the weights that animations drive.
    const auto offsets = read(target, "POSITION", Vec4(0.0f));
    part.shapes.emplace_back(offsets.begin(), offsets.end());
  }
  return part;
}

}  // namespace

std::vector<MeshPtr> ReadMeshes(const GltfFile& file) {
  std::vector<Material> materials;
  for (const auto& material : file.document().materials) materials.push_back(ReadMaterial(file, material));

  std::vector<MeshPtr> meshes;
  for (const tinygltf::Mesh& mesh : file.document().meshes) {
    std::vector<MeshPart> parts;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      parts.push_back(ReadPart(file, primitive));
      if (primitive.material >= 0) parts.back().material = materials.at(primitive.material);
    }
    // Every mesh of the file gets an entry, since nodes refer to meshes by index.
    meshes.push_back(std::make_shared<Mesh>(std::move(parts)));
  }
  return meshes;
}

}  // namespace cd
