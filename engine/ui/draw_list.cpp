/*
 * Looks up recorded draw items by the tail of their path and writes them as text for comparison
 * and reading. DumpDrawList joins the lines of DumpDrawItem, which leaves out optional fields that
 * are empty, so a plain item stays short.
 */
#include "engine/ui/draw_list.h"

#include <cmath>
#include <cstdio>

#include "engine/render/material.h"

namespace engine {

namespace {

// Up to two decimals, trailing zeros dropped, no "-0".
std::string Number(float value) {
  float rounded = std::round(value * 100.0f) / 100.0f;
  // Negative zero compares equal to zero, so this drops its sign: -0.001 rounds to -0 and prints
  // as "0".
  if (rounded == 0.0f) rounded = 0.0f;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(rounded));
  // The decimal point stops the stripping of zeros before it reaches the whole part: "100.00"
  // becomes "100." and then "100".
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string RectText(const Rect& r) {
  std::string text(1, '[');
  text += Number(r.x);
  text += ',';
  text += Number(r.y);
  text += ' ';
  text += Number(r.width);
  text += 'x';
  text += Number(r.height);
  text += ']';
  return text;
}

// The match must begin at a name boundary: "Title" fits "Canvas/Title" but not "Canvas/SubTitle".
bool EndsWithPath(const std::string& path, const std::string& suffix) {
  if (suffix.size() > path.size()) return false;
  if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  return suffix.size() == path.size() || path[path.size() - suffix.size() - 1] == '/';
}

}  // namespace

// The pointers lead into `items`, so they hold only until that vector changes.
std::vector<const DrawItem*> DrawList::Find(const std::string& suffix) const {
  std::vector<const DrawItem*> found;
  for (const DrawItem& item : items) {
    if (EndsWithPath(item.path, suffix)) found.push_back(&item);
  }
  return found;
}

const DrawItem* DrawList::First(const std::string& suffix) const {
  for (const DrawItem& item : items) {
    if (EndsWithPath(item.path, suffix)) return &item;
  }
  return nullptr;
}

std::string DumpDrawItem(const DrawItem& item) {
  std::string line = item.path;
  line += ' ';
  line += item.kind;
  line += ' ';
  line += RectText(item.screen);
  line += ' ';
  line += ColorHex(item.color);
  if (!item.text.empty() || item.kind == "Label") {
    line += " \"";
    // Escaping newlines keeps the item on one line; escaping quotes and backslashes keeps the
    // closing quote unambiguous.
    for (char c : item.text) {
      if (c == '\n') {
        line += "\\n";
      } else if (c == '"' || c == '\\') {
        line += '\\';
        line += c;
      } else {
        line += c;
      }
    }
    line += '"';
  }
  auto field = [&line](const char* name, const std::string& value) {
    line += ' ';
    line += name;
    line += value;
  };
  if (!item.sprite.empty()) field("sprite=", item.sprite);
  if (!item.fill.empty()) field("fill=", item.fill);
  // The style carries its own wording, such as "size=20", so it goes in without a field name.
  if (!item.style.empty()) field("", item.style);
  // A graphic drawn with a material of its own (a greyed card's pictures);
  // the default material is not named.
  if (item.material != nullptr && !item.material->Name().empty()) field("material=", item.material->Name());
  if (item.clipped) field("clip=", RectText(item.clip));
  return line;
}

std::string DumpDrawList(const DrawList& list) {
  std::string text;
  for (const DrawItem& item : list.items) {
    text += DumpDrawItem(item);
    text += '\n';
  }
  return text;
}

}  // namespace engine
