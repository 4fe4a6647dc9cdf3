#include "LineBreaks.h"

#include "Lumbrick.h"

TLineFeeds CountLineFeeds(std::string_view Text) try {
  // Block by block, each of a fixed length that the compiler turns into
  // vector instructions; a block's counts fit a byte. A search for each LF
  // in turn costs a call a line: milliseconds for a unit of a million lines,
  // whose summary is shown again at the end of every scan. The count is a
  // function of its own: inside this block any read may raise (a bad read
  // becomes an exception), and the compiler would keep it a byte at a time.
  const auto count = [](const char* text, std::size_t size) __attribute__((noinline)) {
    constexpr std::size_t kBlock = 64;
    std::size_t feeds = size > 0 && text[0] == '\n' ? 1 : 0;  // no CR before the first one
    std::size_t paired = 0;
    std::size_t i = 1;
    for (; i + kBlock <= size; i += kBlock) {
      const char* block = text + i;
      unsigned char blockFeeds = 0;
      unsigned char blockPairs = 0;
      for (std::size_t k = 0; k < kBlock; ++k) {
        const unsigned char lf = block[k] == '\n';
        blockFeeds += lf;
        blockPairs += lf & (block[k - 1] == '\r');
      }
      feeds += blockFeeds;
      paired += blockPairs;
    }
    for (; i < size; ++i)
      if (text[i] == '\n') {
        ++feeds;
        if (text[i - 1] == '\r') ++paired;
      }
    return TLineFeeds{static_cast<int>(paired), static_cast<int>(feeds - paired)};
  };
  return count(Text.data(), Text.size());
} catch (...) {
  VIX->Push("Function CountLineFeeds");
  throw;
}

TLineBreakStyle LineBreakStyleOf(const TLineFeeds& Feeds) try {
  if (Feeds.Lone > 0 && Feeds.Paired > 0) return TLineBreakStyle::Mixed;
  return Feeds.Lone > 0 ? TLineBreakStyle::LF : TLineBreakStyle::CRLF;
} catch (...) {
  VIX->Push("Function LineBreakStyleOf");
  throw;
}

TLineBreakStyle LineBreakStyleOf(std::string_view Text) try {
  return LineBreakStyleOf(CountLineFeeds(Text));
} catch (...) {
  VIX->Push("Function LineBreakStyleOf");
  throw;
}

int CountLineBreaks(std::string_view Text) try {
  int breaks = 0;
  bool beforeLF = false;  // only CRs stand between here and an LF
  for (std::size_t i = Text.size(); i-- > 0;) {
    if (Text[i] == '\n') {
      ++breaks;
      beforeLF = true;
    } else if (Text[i] == '\r') {
      if (!beforeLF) ++breaks;
    } else {
      beforeLF = false;
    }
  }
  return breaks;
} catch (...) {
  VIX->Push("Function CountLineBreaks");
  throw;
}

std::string LFToCRLF(std::string_view Text) try {
  std::string r;
  r.reserve(Text.size() + Text.size() / 16);
  for (const char c : Text) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
} catch (...) {
  VIX->Push("Function LFToCRLF");
  throw;
}

std::string CRLFToLF(std::string_view Text) try {
  std::string r;
  r.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i)
    if (Text[i] != '\r' || i + 1 == Text.size() || Text[i + 1] != '\n') r += Text[i];
  return r;
} catch (...) {
  VIX->Push("Function CRLFToLF");
  throw;
}
