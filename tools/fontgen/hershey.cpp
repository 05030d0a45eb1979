#include "hershey.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace fontgen {

bool ReadJhf(const std::string& path, HFont& font, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line, record;
  std::size_t count = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (record.empty() && line.find_first_not_of(' ') == std::string::npos) continue;
    // A record may run over several lines: 5 digits of glyph number, 3 of
    // vertex count, then two characters per vertex.
    record += line;
    if (record.size() < 8) continue;
    const int vertices = std::atoi(record.substr(5, 3).c_str());
    if (record.size() < 8 + 2 * static_cast<std::size_t>(vertices)) continue;
    if (count >= font.size() || vertices < 1) {
      error = path + ": unexpected record " + std::to_string(count);
      return false;
    }
    HGlyph& g = font[count++];
    const std::string_view d(record.data() + 8, 2 * static_cast<std::size_t>(vertices));
    g.left = d[0] - 'R';
    g.right = d[1] - 'R';
    PathF current;
    for (int k = 1; k < vertices; ++k) {
      const char a = d[2 * static_cast<std::size_t>(k)];
      const char b = d[2 * static_cast<std::size_t>(k) + 1];
      if (a == ' ' && b == 'R') {
        if (!current.empty()) g.paths.push_back(current);
        current.clear();
      } else {
        current.push_back({static_cast<double>(a - 'R'), kHersheyBase - (b - 'R')});
      }
    }
    if (!current.empty()) g.paths.push_back(current);
    record.clear();
  }
  if (count != font.size()) {
    error = path + ": " + std::to_string(count) + " glyphs, expected 96";
    return false;
  }
  return true;
}

}  // namespace fontgen
