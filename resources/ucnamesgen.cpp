// Build-time tool that makes the UCNAMES table from the installed Unicode names list and age
// data: ucnamesgen NamesList.txt DerivedAge.txt OUTPUT.
//
// One line "XXXX=NAME" (CR LF, ascending) per code point of the Basic Multilingual Plane that
// the names list names and that was assigned in Unicode 5.1 or earlier, plus every position the
// names list marks "<reserved>" there. Names are never changed between versions, so a newer
// names list gives the 5.1 names. A name carries the first informative note of its entry in
// parentheses when that note is one capitalised word, mostly the language the letter belongs to
// ("LATIN SMALL LETTER SHARP S (German)"); longer notes are left out.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kPlaneSize = 0x10000;
constexpr int kLastVersion = 501; // Unicode 5.1, as major * 100 + minor

struct Entry {
    bool present = false;
    std::string name;
    std::string note; // first "*" line of the entry
    bool noteSeen = false;
};

std::optional<long> parseHex(const std::string& s) {
    if (s.empty() || s.size() > 6)
        return std::nullopt;
    long v = 0;
    for (const char c : s) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Age per code point of the plane: 0 for unassigned, else major * 100 + minor.
bool readAges(const char* path, std::vector<int>& age) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line.substr(0, line.find('#')));
        const auto semi = line.find(';');
        if (semi == std::string::npos)
            continue;
        const std::string range = trim(line.substr(0, semi));
        const std::string version = trim(line.substr(semi + 1));
        const auto dots = range.find("..");
        const auto first = parseHex(range.substr(0, dots));
        const auto last = dots == std::string::npos ? first : parseHex(range.substr(dots + 2));
        const auto point = version.find('.');
        if (!first || !last || point == std::string::npos)
            return false;
        const int v =
            std::stoi(version.substr(0, point)) * 100 + std::stoi(version.substr(point + 1));
        for (long c = *first; c <= *last && c < kPlaneSize; ++c)
            age[size_t(c)] = v;
    }
    return true;
}

bool readNames(const char* path, std::vector<Entry>& entries) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    Entry* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '@' || line[0] == ';') {
            current = nullptr; // headers and notes of the block end the entry above
            continue;
        }
        if (line[0] == '\t') {
            if (current && !current->noteSeen && line.rfind("\t* ", 0) == 0) {
                current->noteSeen = true;
                current->note = line.substr(3);
            }
            continue;
        }
        const auto tab = line.find('\t');
        const auto cp = tab == std::string::npos ? std::nullopt : parseHex(line.substr(0, tab));
        current = nullptr;
        if (!cp || *cp >= kPlaneSize)
            continue;
        current = &entries[size_t(*cp)];
        current->present = true;
        current->name = line.substr(tab + 1);
    }
    return true;
}

bool isOneCapitalisedWord(const std::string& s) {
    if (s.empty() || s[0] < 'A' || s[0] > 'Z')
        return false;
    for (const char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

bool isPrintableAscii(const std::string& s) {
    for (const char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return !s.empty();
}

std::string controlName(int cp) {
    switch (cp) {
    case 0x08:
        return "Backspace";
    case 0x09:
        return "Character Tabulation (HT)";
    case 0x0A:
        return "Line feed (LF)";
    case 0x0D:
        return "Carriage return (CR)";
    case 0x1B:
        return "Escape";
    default:
        return "<control>";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: ucnamesgen NamesList.txt DerivedAge.txt OUTPUT\n";
        return 2;
    }
    std::vector<int> age(kPlaneSize, 0);
    std::vector<Entry> entries(kPlaneSize);
    if (!readAges(argv[2], age)) {
        std::cerr << "ucnamesgen: cannot read " << argv[2] << "\n";
        return 1;
    }
    if (!readNames(argv[1], entries)) {
        std::cerr << "ucnamesgen: cannot read " << argv[1] << "\n";
        return 1;
    }

    std::string out;
    int lines = 0, reserved = 0;
    for (int cp = 0; cp < kPlaneSize; ++cp) {
        const Entry& e = entries[size_t(cp)];
        if (!e.present)
            continue;
        std::string name;
        if (e.name == "<reserved>") {
            name = e.name;
            ++reserved;
        } else if (age[size_t(cp)] == 0 || age[size_t(cp)] > kLastVersion) {
            continue;
        } else if (e.name == "<control>") {
            name = controlName(cp);
        } else {
            name = e.name;
            if (name[0] != '<' && isOneCapitalisedWord(e.note))
                name += " (" + e.note + ")";
        }
        if (!isPrintableAscii(name)) {
            std::cerr << "ucnamesgen: unexpected name for " << std::hex << cp << "\n";
            return 1;
        }
        char key[8];
        std::snprintf(key, sizeof key, "%04X", cp);
        out += key;
        out += '=';
        out += name;
        out += "\r\n";
        ++lines;
    }
    // A names list of another layout would give a table far from the expected size.
    if (lines < 14000 || lines > 15000) {
        std::cerr << "ucnamesgen: " << lines << " lines is not a plausible table\n";
        return 1;
    }

    std::ofstream o(argv[3], std::ios::binary | std::ios::trunc);
    o.write(out.data(), std::streamsize(out.size()));
    o.close();
    if (!o) {
        std::cerr << "ucnamesgen: cannot write " << argv[3] << "\n";
        return 1;
    }
    std::cout << "ucnamesgen: " << lines << " names, " << reserved << " reserved\n";
    return 0;
}
