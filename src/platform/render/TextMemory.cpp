#include "platform/render/TextMemory.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/log/Log.h"

namespace tav {
namespace {

std::string Escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out.push_back(c);
  }
  return out;
}

bool Unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\':
        out.push_back('\\');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      default:
        return false;
    }
  }
  return true;
}

bool Int(const std::string& s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

std::string Line(const TextCache::RasterOrder& t) {
  return Escape(t.fontPath) + '\t' + std::to_string(t.pixelSize) + '\t' + (t.bold ? "1" : "0") + '\t' +
         std::to_string(t.wrapPx) + '\t' + std::to_string(t.halign) + '\t' + Escape(t.text);
}

}  // namespace

std::vector<TextCache::RasterOrder> TextMemory::Recall() const {
  std::vector<TextCache::RasterOrder> out;
  if (file_.empty()) return out;
  std::ifstream in(file_, std::ios::binary);
  for (std::string line; out.size() < kMaxTexts && std::getline(in, line);) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, '\t');) f.push_back(part);
    if (f.size() != 6) continue;
    TextCache::RasterOrder t;
    int bold = 0;
    if (!Unescape(f[0], t.fontPath) || t.fontPath.empty() || !Int(f[1], 1, 4096, t.pixelSize) ||
        !Int(f[2], 0, 1, bold) || !Int(f[3], 0, 1 << 20, t.wrapPx) || !Int(f[4], 0, 2, t.halign) ||
        !Unescape(f[5], t.text) || t.text.empty())
      continue;
    t.bold = bold == 1;
    out.push_back(std::move(t));
  }
  return out;
}

void TextMemory::Remember(const std::vector<TextCache::RasterOrder>& texts) const {
  if (file_.empty()) return;
  std::vector<TextCache::RasterOrder> kept(
      texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), kMaxTexts)));
  if (Recall() == kept) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(file_).parent_path(), ec);
  const std::string tmp = file_ + ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const auto& t : kept) out << Line(t) << '\n';
    if (!out.flush()) {
      Log::Write("render: cannot write " + tmp);
      fs::remove(tmp, ec);
      return;
    }
  }
  fs::rename(tmp, file_, ec);
  if (ec) {
    Log::Write("render: cannot write " + file_ + ": " + ec.message());
    fs::remove(tmp, ec);
  }
}

}  // namespace tav
