#pragma once
// Text in the game's embedded fonts. The text is rasterised through SDL_ttf
// at density 2 (crisp on the 2x window) into one BitmapData the size of the
// box, and textWidth / textHeight come from that same rasterisation, so what
// is measured is what is drawn. Lines are cached by face and text.
//
// The box is boxWidth x boxHeight stage units (0 means: fit the text), with a
// gutter of 2 units inside it, as text fields have. A field is interactive
// and hit anywhere in its box.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"

namespace rt {

class TextField : public DisplayObject {
public:
    enum class Align { Left, Center, Right };
    static constexpr double kGutter = 2;
    static constexpr double kDensity = 2;

    TextField() = default;
    explicit TextField(std::string text, std::string font = "myFont", double size = 18, std::uint32_t rgb = 0x4A3B47);

    const std::string& text() const { return text_; }
    void setText(const std::string& t) { set(text_, t); }
    const std::string& font() const { return font_; }
    void setFont(const std::string& f) { set(font_, f); }
    double size() const { return size_; }
    void setSize(double s) { set(size_, s > 0 ? s : 1); }
    std::uint32_t colour() const { return colour_; }  // 0xRRGGBB
    void setColour(std::uint32_t rgb) { set(colour_, rgb & 0xFFFFFFu); }
    Align align() const { return align_; }
    void setAlign(Align a) { set(align_, a); }
    bool bold() const { return bold_; }
    void setBold(bool b) { set(bold_, b); }
    bool multiline() const { return multiline_; }
    void setMultiline(bool m) { set(multiline_, m); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w) { set(wordWrap_, w); }
    // An outline of this colour and width (stage units) around the glyphs;
    // width 0 removes it.
    void setOutline(std::uint32_t rgb, double width) {
        set(outlineColour_, rgb & 0xFFFFFFu);
        set(outlineWidth_, width > 0 ? width : 0);
    }
    std::uint32_t outlineColour() const { return outlineColour_; }
    double outlineWidth() const { return outlineWidth_; }

    // 0 means: as wide (high) as the text plus the gutters.
    void setBox(double w, double h) {
        set(boxW_, w > 0 ? w : 0);
        set(boxH_, h > 0 ? h : 0);
    }
    double boxWidth() const;
    double boxHeight() const;

    // Size of the text itself, in stage units, from the rasterised lines.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The lines after wrapping.
    const std::vector<std::string>& lines() const;

    // The drawn pixels (density 2, box size); null for an empty box.
    BitmapDataPtr bitmap() const;

    std::string className() const override { return "TextField"; }
    bool isInteractive() const override { return true; }
    Rectangle contentBounds() const override { return {0, 0, boxWidth(), boxHeight()}; }
    bool hitContent(double lx, double ly, bool shapeFlag) const override;

protected:
    void renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) override;

private:
    template <class T>
    void set(T& field, const T& v) {
        if (field == v) return;
        field = v;
        dirty_ = true;
    }
    void layout() const;

    std::string text_;
    std::string font_ = "myFont";
    double size_ = 18;
    std::uint32_t colour_ = 0x4A3B47;
    Align align_ = Align::Left;
    bool bold_ = false;
    bool multiline_ = false;
    bool wordWrap_ = false;
    std::uint32_t outlineColour_ = 0;
    double outlineWidth_ = 0;
    double boxW_ = 0, boxH_ = 0;

    // Results of layout(), in pixels at density 2.
    mutable bool dirty_ = true;
    mutable unsigned fontGeneration_ = 0;
    mutable std::vector<std::string> lines_;
    mutable int textPxW_ = 0, textPxH_ = 0;
    mutable BitmapDataPtr bitmap_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
