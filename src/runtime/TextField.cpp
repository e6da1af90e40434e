/*
 * Turns a field's text into lines, measures them and paints them into one bitmap, all inside
 * layout(). The getters and the renderer call layout() first, and it returns at once unless a
 * setter changed something or the fonts' generation moved on. Lines come out of a shared cache as
 * white masks, which composite() tints and blends, the outline below the fill. Work is done in
 * pixels, and the getters divide by kDensity to give stage units.
 */
#include "runtime/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <list>
#include <map>
#include <tuple>

#include "runtime/Fonts.h"
#include "runtime/Renderer.h"

namespace rt {

namespace {

// Rendered lines, white on transparent, by face and text; tinted when
// composed, so one entry serves every colour. Least recently used go first.
class LineCache {
public:
    static LineCache& instance() {
        static auto* cache = new LineCache;  // never destroyed: freed surfaces stay owned
        return *cache;
    }

    // The surface stays the cache's own: callers must not free it, nor keep it past a later get(),
    // which may evict it. A failed rendering is stored as null and not tried again while its entry
    // lasts.
    SDL_Surface* get(TTF_Font* face, const std::string& text) {
        if (!face || text.empty()) return nullptr;
        // Keys contain face pointers, so entries are never carried from one font generation to the
        // next.
        if (generation_ != Fonts::generation()) clear();
        Key key{face, text};
        auto it = map_.find(key);
        if (it != map_.end()) {
            // splice moves the node without invalidating iterators, so the stored pos stays right.
            order_.splice(order_.begin(), order_, it->second.pos);
            return it->second.surface;
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
        // composite() reads 32-bit pixels with alpha in the top byte, so any other format is
        // converted here.
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = c;
        }
        order_.push_front(key);
        map_[key] = {s, order_.begin()};
        // The new entry is at the front of order_, so eviction from the back cannot hit the
        // surface about to be returned.
        while (map_.size() > kCapacity) {
            auto last = map_.find(order_.back());
            if (last->second.surface) SDL_FreeSurface(last->second.surface);
            map_.erase(last);
            order_.pop_back();
        }
        return s;
    }

private:
    static constexpr size_t kCapacity = 512;
    using Key = std::pair<TTF_Font*, std::string>;
    struct Entry {
        SDL_Surface* surface;
        std::list<Key>::iterator pos;
    };
    void clear() {
        for (auto& [k, e] : map_)
            if (e.surface) SDL_FreeSurface(e.surface);
        map_.clear();
        order_.clear();
        generation_ = Fonts::generation();
    }
    // map_ and order_ hold the same keys, the most recently used at the front of order_; each
    // change has to touch both.
    std::map<Key, Entry> map_;
    std::list<Key> order_;
    unsigned generation_ = 0;
};

// No face, an empty string or a failed measurement counts as width 0, which the wrapping takes as
// fitting.
int measure(TTF_Font* face, const std::string& s) {
    int w = 0, h = 0;
    if (!face || s.empty() || TTF_SizeUTF8(face, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Start of each UTF-8 character of s.
std::vector<size_t> charStarts(const std::string& s) {
    std::vector<size_t> starts;
    // Bytes of the form 10xxxxxx continue a character and are skipped: 61 C3 A9 gives the starts 0
    // and 1.
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// Greedy wrap of one paragraph at spaces; a word wider than the line is
// broken between characters.
void wrapParagraph(TTF_Font* face, const std::string& para, int avail, int extra, std::vector<std::string>& out) {
    std::vector<std::string> words;
    size_t i = 0;
    // Running up to and including size() makes an empty paragraph yield one empty word, and so one
    // blank line. Two spaces between words also yield an empty word, which keeps both when the
    // line is joined again.
    while (i <= para.size()) {
        size_t j = para.find(' ', i);
        if (j == std::string::npos) j = para.size();
        words.push_back(para.substr(i, j - i));
        i = j + 1;
    }
    std::string line;
    for (const std::string& word : words) {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (measure(face, candidate) + extra <= avail || (line.empty() && word.empty())) {
            line = candidate;
            continue;
        }
        if (!line.empty()) {
            out.push_back(line);
            line.clear();
        }
        if (measure(face, word) + extra <= avail) {
            line = word;
            continue;
        }
        std::vector<size_t> starts = charStarts(word);
        size_t from = 0;
        // Grows a slice by one character and cuts before the one that overflows. With 10 px
        // characters and 25 px of room, "abcde" gives "ab" and "cd", and "e" is left over. A
        // single character wider than the line stays whole.
        for (size_t k = 1; k <= starts.size(); ++k) {
            size_t end = k < starts.size() ? starts[k] : word.size();
            if (measure(face, word.substr(from, end - from)) + extra > avail && k - 1 > 0 && starts[k - 1] > from) {
                out.push_back(word.substr(from, starts[k - 1] - from));
                from = starts[k - 1];
            }
        }
        // The rest stays open, so the next word can still join it.
        line = word.substr(from);
    }
    out.push_back(line);
}

// Straight-alpha "over" of a white coverage mask tinted rgb onto dst.
void composite(BitmapData& dst, SDL_Surface* src, int ox, int oy, std::uint32_t rgb) {
    if (!src) return;
    std::uint32_t* px = dst.mutablePixels();
    int dw = dst.pixelWidth(), dh = dst.pixelHeight();
    const double r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    for (int y = 0; y < src->h; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= dh) continue;
        // pitch is in bytes and may include padding, so rows are stepped as bytes and not as
        // pixels.
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= dw) continue;
            unsigned sa = row[x] >> 24;
            // Skipping empty pixels also keeps ao above zero for the division in mix.
            if (!sa) continue;
            std::uint32_t& d = px[size_t(ty) * dw + tx];
            double as = sa / 255.0, ad = (d >> 24) / 255.0;
            // Over an empty pixel ao equals as, so the tint comes through unchanged and only the
            // alpha is partial; over an opaque one ao is 1 and the colours mix by coverage.
            double ao = as + ad * (1 - as);
            auto mix = [&](double s, unsigned dc) { return unsigned(std::lround((s * as + dc * ad * (1 - as)) / ao)); };
            unsigned orr = mix(r, (d >> 16) & 255), og = mix(g, (d >> 8) & 255), ob = mix(b, d & 255);
            d = unsigned(std::lround(ao * 255)) << 24 | orr << 16 | og << 8 | ob;
        }
    }
}

}  // namespace

TextField::TextField(std::string text, std::string font, double size, std::uint32_t rgb)
    : text_(std::move(text)), font_(std::move(font)), size_(size > 0 ? size : 1), colour_(rgb & 0xFFFFFFu) {}

void TextField::layout() const {
    if (!dirty_ && fontGeneration_ == Fonts::generation()) return;
    dirty_ = false;
    const int pxSize = int(std::lround(size_ * kDensity));
    const int outlinePx = int(std::lround(outlineWidth_ * kDensity));
    auto* face = static_cast<TTF_Font*>(Fonts::face(font_, bold_, pxSize));
    auto* outlineFace = outlinePx ? static_cast<TTF_Font*>(Fonts::face(font_, bold_, pxSize, outlinePx)) : nullptr;
    fontGeneration_ = Fonts::generation();

    // Lines: hard breaks when multiline, wrapping when a box width is set.
    lines_.clear();
    std::string body = text_;
    // In a multiline field a carriage return breaks like a newline; otherwise both turn into
    // spaces and one paragraph remains.
    for (char& c : body)
        if (c == '\r' || (!multiline_ && c == '\n')) c = multiline_ ? '\n' : ' ';
    const int gutterPx = int(std::lround(kGutter * kDensity));
    // A box 100 units wide is 200 px, less 4 px of gutter on each side: 192 px for text.
    const int avail = int(std::lround(boxW_ * kDensity)) - 2 * gutterPx;
    size_t start = 0;
    while (true) {
        size_t end = body.find('\n', start);
        std::string para = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wordWrap_ && boxW_ > 0 && face)
            wrapParagraph(face, para, std::max(1, avail), 2 * outlinePx, lines_);
        else
            lines_.push_back(para);
        if (end == std::string::npos) break;
        start = end + 1;
    }

    // Measure through the rendered lines themselves.
    LineCache& cache = LineCache::instance();
    std::vector<int> widths;
    textPxW_ = 0;
    for (const std::string& l : lines_) {
        SDL_Surface* s = cache.get(face, l);
        SDL_Surface* o = cache.get(outlineFace, l);
        int w = s ? s->w + 2 * outlinePx : 0;
        if (o) w = std::max(w, o->w);
        widths.push_back(w);
        textPxW_ = std::max(textPxW_, w);
    }
    const int skip = face ? TTF_FontLineSkip(face) : pxSize;
    // An empty text has height 0 although lines_ still holds one empty line.
    textPxH_ = text_.empty() ? 0 : int(lines_.size()) * skip + 2 * outlinePx;

    int bw = boxW_ > 0 ? int(std::ceil(boxW_ * kDensity)) : textPxW_ + 2 * gutterPx;
    int bh = boxH_ > 0 ? int(std::ceil(boxH_ * kDensity)) : textPxH_ + 2 * gutterPx;
    if (bw <= 0 || bh <= 0) {
        bitmap_.reset();
        return;
    }
    // A text that changes keeps its bitmap (and so its texture) while the
    // box keeps its size.
    if (bitmap_ && bitmap_.use_count() == 1 && bitmap_->pixelWidth() == bw && bitmap_->pixelHeight() == bh)
        bitmap_->fillRect(0, 0, bw, bh, 0);
    else
        bitmap_ = std::make_shared<BitmapData>(bw, bh, true, 0, kDensity);
    for (size_t i = 0; i < lines_.size(); ++i) {
        int x = gutterPx;
        // In a 200 px box a 92 px line leaves 100, so it starts at 54 centred or 104
        // right-aligned. A line that is too wide makes this negative and composite() cuts off what
        // falls outside.
        int room = bw - 2 * gutterPx - widths[i];
        if (align_ == Align::Center) x += room / 2;
        if (align_ == Align::Right) x += room;
        int y = gutterPx + int(i) * skip;
        // Asked of the cache again, since a text with many lines may have evicted surfaces
        // measured earlier. The fill goes on top, moved in by the outline's width to sit in its
        // middle.
        composite(*bitmap_, cache.get(outlineFace, lines_[i]), x, y, outlineColour_);
        composite(*bitmap_, cache.get(face, lines_[i]), x + outlinePx, y + outlinePx, colour_);
    }
}

// A fixed width is answered without a layout; a fitted one comes from the measured text, so 60 px
// gives 30 + 4 = 34 units.
double TextField::boxWidth() const {
    if (boxW_ > 0) return boxW_;
    layout();
    return textPxW_ / kDensity + 2 * kGutter;
}

double TextField::boxHeight() const {
    if (boxH_ > 0) return boxH_;
    layout();
    return textPxH_ / kDensity + 2 * kGutter;
}

double TextField::textWidth() const {
    layout();
    return textPxW_ / kDensity;
}

double TextField::textHeight() const {
    layout();
    return textPxH_ / kDensity;
}

int TextField::numLines() const {
    layout();
    return int(lines_.size());
}

const std::vector<std::string>& TextField::lines() const {
    layout();
    return lines_;
}

// While a caller holds this pointer, the next layout paints into a new bitmap instead of changing
// the one held.
BitmapDataPtr TextField::bitmap() const {
    layout();
    return bitmap_;
}

bool TextField::hitContent(double lx, double ly, bool /*shapeFlag*/) const {
    // The right and bottom edges are outside: a box 100 wide is hit at 0 but not at 100.
    return lx >= 0 && ly >= 0 && lx < boxWidth() && ly < boxHeight();
}

void TextField::renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) {
    layout();
    if (bitmap_) renderer.drawImage(*bitmap_, toTarget, alpha, true);
}

}  // namespace rt
