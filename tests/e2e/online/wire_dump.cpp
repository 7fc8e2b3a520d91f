// Prints what the server's answers say, decoded by the game's own reader: one line per
// chat post ("chat NAME|MESSAGE|TIME|LEVEL|KIND"), per warrior ("warrior wins=W losses=L
// RECORD") and per ranking line ("record TEXT"), so a test can grep a server's contents.
#include <iostream>
#include <string>

#include "online/wire.h"

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto m = vq::chat_field(line, 'm')) {
      auto field = [&](char c) { return vq::chat_field(line, c).value_or(""); };
      std::cout << "chat " << vq::decode_text(field('n')) << "|" << vq::decode_text(*m) << "|"
                << field('t') << "|" << field('s') << "|" << field('d') << "\n";
    } else if (vq::nth_piece(line, ",", 4).starts_with("+")) {
      std::cout << "warrior wins=" << vq::nth_piece(line, ",", 2)
                << " losses=" << vq::nth_piece(line, ",", 3) << " " << vq::decode_text(line)
                << "\n";
    } else if (!line.empty()) {
      std::cout << "record " << vq::decode_text(line) << "\n";
    }
  }
}
