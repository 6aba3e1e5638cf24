/*
 * Lists the names a PE file exports by reading the file as plain bytes, without loading it as a
 * module. The way leads from the DOS header to the NT headers, taken in their 64-bit layout, then
 * to the section table, the export directory and its table of name addresses. Those addresses are
 * relative to the loaded image, so fileoffset turns each into a position in the file before it is
 * used. A structure that does not fit in the file makes the whole result empty.
 */
#include "support/exports.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The file offset of a relative virtual address, through the section that holds it; 0 when
// none does.
size_t fileoffset(const IMAGE_NT_HEADERS64& nt, const IMAGE_SECTION_HEADER* sections, DWORD rva) {
  for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    const IMAGE_SECTION_HEADER& s = sections[i];
    // Only bytes stored in the file count, hence the raw size. With a section at address 0x1000
    // and file position 0x400, 0x1010 becomes 0x410.
    if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
      return rva - s.VirtualAddress + s.PointerToRawData;
  }
  return 0;
}

}  // namespace

// Reads the PE file's export directory: the names it exports, in the table's order.
std::string exported(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fits = [&](size_t at, size_t size) { return at + size <= image.size(); };
  IMAGE_DOS_HEADER dos;
  if (!fits(0, sizeof dos)) return "";
  // Copied out rather than cast in place, as the byte buffer promises no alignment for the
  // structure.
  std::memcpy(&dos, image.data(), sizeof dos);
  IMAGE_NT_HEADERS64 nt;
  size_t ntat = static_cast<size_t>(dos.e_lfanew);
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || !fits(ntat, sizeof nt)) return "";
  std::memcpy(&nt, image.data() + ntat, sizeof nt);
  // The section table follows the optional header, whose size the file itself states.
  size_t sectionsat =
      ntat + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  if (nt.Signature != IMAGE_NT_SIGNATURE ||
      !fits(sectionsat, nt.FileHeader.NumberOfSections * sizeof(IMAGE_SECTION_HEADER)))
    return "";
  std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
  std::memcpy(sections.data(), image.data() + sectionsat,
              sections.size() * sizeof(IMAGE_SECTION_HEADER));
  const IMAGE_DATA_DIRECTORY& directory =
      nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (directory.Size == 0) return "";
  IMAGE_EXPORT_DIRECTORY exports;
  size_t exportsat = fileoffset(nt, sections.data(), directory.VirtualAddress);
  // Offset 0 can stand for not found, because the DOS header is there.
  if (!exportsat || !fits(exportsat, sizeof exports)) return "";
  std::memcpy(&exports, image.data() + exportsat, sizeof exports);
  std::string names;
  size_t namesat = fileoffset(nt, sections.data(), exports.AddressOfNames);
  for (DWORD i = 0; i < exports.NumberOfNames; ++i) {
    DWORD rva;
    // One bad entry discards the names already gathered, so a partial list is not returned.
    if (!namesat || !fits(namesat + i * sizeof rva, sizeof rva)) return "";
    std::memcpy(&rva, image.data() + namesat + i * sizeof rva, sizeof rva);
    size_t at = fileoffset(nt, sections.data(), rva);
    if (!at) return "";
    // A name ends at its zero byte, or at the end of the file if that comes first.
    for (; at < image.size() && image[at]; ++at) names += image[at];
    names += '\n';
  }
  return names;
}
