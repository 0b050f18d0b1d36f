/*
 * Checks how an HTML string is split into text runs, each with one format. Every table entry goes
 * through parseHtmlText(), and describe() turns the runs into a short string that is compared with
 * the expected one. The same base format is given to both steps, so only what the markup changed
 * appears in the result. The tables go from well-formed tags to broken markup, and the last test
 * feeds very long input straight to the parser.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/display/TextFormat.h"

namespace cb {
namespace {

// Each run as "{changes:text}", listing only what differs from `base`, so a
// case states the whole result in one line.
std::string describe(const std::vector<TextRun>& runs, const TextFormat& base) {
    std::string out;
    for (const auto& r : runs) {
        const TextFormat& f = r.format;
        std::vector<std::string> changes;
        // The order of these checks is the order within the braces. Expected strings have to list
        // changes as b, i, u, c, s, f, a and then the alignment.
        if (f.bold != base.bold) changes.push_back(f.bold ? "b" : "-b");
        if (f.italic != base.italic) changes.push_back(f.italic ? "i" : "-i");
        if (f.underline != base.underline) changes.push_back(f.underline ? "u" : "-u");
        if (f.color != base.color) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "c=%06x", static_cast<unsigned>(f.color));
            changes.push_back(buf);
        }
        if (f.size != base.size) {
            char buf[32];
            // %g leaves out trailing zeros, so a size of 14 reads s=14.
            std::snprintf(buf, sizeof buf, "s=%g", f.size);
            changes.push_back(buf);
        }
        if (f.font != base.font) changes.push_back("f=" + f.font);
        if (f.url != base.url) changes.push_back("a=" + f.url);
        if (f.align != base.align) {
            changes.push_back(f.align == TextFormat::Align::Center  ? "center"
                              : f.align == TextFormat::Align::Right ? "right"
                                                                    : "left");
        }
        out += "{";
        for (size_t i = 0; i < changes.size(); ++i)
            out += (i ? "," : "") + changes[i];
        if (!changes.empty()) out += ":";
        out += r.text + "}";
    }
    return out;
}

struct Case {
    const char* html;
    const char* runs;
};

void expectCases(const std::vector<Case>& cases, const TextFormat& base = {}) {
    for (const auto& c : cases) {
        EXPECT_EQ(describe(parseHtmlText(c.html, base), base), c.runs) << c.html;
    }
}

TEST(HtmlText, FormattingTags) {
    // The default size is 12, so +4 gives 16 and -2 gives 10, while 1000 is held at 500. A
    // three-digit colour doubles each digit, and values that cannot be read, such as 'red' or
    // 'big', leave the format as it was.
    expectCases({
        {"", ""},
        {"plain", "{plain}"},
        {"a<b>b</b>c", "{a}{b:b}{c}"},
        {"<b><i><u>x</u></i></b>", "{b,i,u:x}"},
        {"<B>up</B><I>per</i>", "{b:up}{i:per}"},
        {"<font color='#ff0000' size='20' face='Arial'>x</font>y", "{c=ff0000,s=20,f=Arial:x}{y}"},
        {"<FONT COLOR=\"#0000FF\">x</FONT>", "{c=0000ff:x}"},
        {"<font color=#0f0>x</font>", "{c=00ff00:x}"},
        {"<font size=\"+4\">x</font><font size='-2'>y</font>", "{s=16:x}{s=10:y}"},
        {"<font size='1000'>x</font>", "{s=500:x}"},
        {"<font color='red' size='big' face=''>x</font>", "{x}"},
        {"<font color='#f00'><font size='14'>x</font>y</font>", "{c=ff0000,s=14:x}{c=ff0000:y}"},
        {"<a href='http://example.org/x'>link</a> after", "{a=http://example.org/x:link}{ after}"},
        {"<a href=\"a?x=1&amp;y=2\">q</a>", "{a=a?x=1&y=2:q}"},
    });
}

TEST(HtmlText, RunsWithTheSameFormatMerge) {
    // Runs are compared by format, not by tag. Black equals the default colour, so that font tag
    // starts no new run, and an empty <i></i> leaves none behind.
    expectCases({
        {"<b>a</b><b>b</b>", "{b:ab}"},
        {"a<span>b</span>c", "{abc}"},
        {"<b>a<i></i>b</b>", "{b:ab}"},
        {"<font color='#000000'>a</font>b", "{ab}"},
    });
}

TEST(HtmlText, ParagraphsAndBreaks) {
    // A paragraph's line break appears only when more text or a break follows, so a single
    // <p>a</p> ends without one. It belongs to the run before it and keeps that run's alignment.
    // In <p>a</p><br>b the paragraph and the <br> each add one, giving two.
    expectCases({
        {"a<br>b<br/>c<BR />d", "{a\nb\nc\nd}"},
        {"<p>a</p>", "{a}"},
        {"<p>a</p><p>b</p>", "{a\nb}"},
        {"x<p>y</p>z", "{x\ny\nz}"},
        {"<p align='center'>a</p><p align=\"RIGHT\">b</p><p align='left'>c</p>",
         "{center:a\n}{right:b\n}{c}"},
        {"<p>a<p>b", "{a\nb}"},
        {"<p>a</p><br>b", "{a\n\nb}"},
        {"<p><b>a</p>b", "{b:a\n}{b}"},
        {"line1\r\nline2\rline3\n", "{line1\nline2\nline3\n}"},
    });
}

TEST(HtmlText, Entities) {
    // Zero, surrogates and numbers above 0x10FFFF, even ones too long for an integer, become
    // U+FFFD. Unknown or unfinished references stay as typed. Decoded brackets are plain text and
    // are not read again as tags.
    expectCases({
        {"&amp;&lt;&gt;&quot;&apos;&nbsp;", "{&<>\"'\xc2\xa0}"},
        {"&#65;&#x42;&#X43;&#233;&#x1F600;", "{ABC\xc3\xa9\xf0\x9f\x98\x80}"},
        {"&#0;&#xD800;&#x110000;&#99999999999;",
         "{\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd}"},
        {"&foo; & &amp &#; &#x; &#12a;", "{&foo; & &amp &#; &#x; &#12a;}"},
        {"&lt;b&gt;not bold&lt;/b&gt;", "{<b>not bold</b>}"},
    });
}

TEST(HtmlText, UnsafeAndUnknownMarkupNeverBecomesFormattingOrCode) {
    // Script and style contents are dropped together with the tags inside them, up to the end of
    // the input if never closed. Other unknown tags vanish but keep their text. The href is passed
    // on unchanged, and onclick leaves no trace.
    expectCases({
        {"<span class='x'>a</span><img src='y.png'>b<div>c</div>", "{abc}"},
        {"a<script>alert('<b>x</b>')</script>b", "{ab}"},
        {"<STYLE type='text/css'>p { color: red }</style>c", "{c}"},
        {"<script>never closed <b>", ""},
        {"a<!-- <b>hidden</b> -->b<!-- open", "{ab}"},
        {"<!DOCTYPE html><?xml version='1.0'?>t", "{t}"},
        {"<a href='javascript:alert(1)' onclick='x()'>t</a>", "{a=javascript:alert(1):t}"},
    });
}

TEST(HtmlText, BrokenMarkupStaysSafe) {
    // A closing tag also ends whatever was opened inside it. In <b><i>x</b>y</i> the </b> ends the
    // italic too, so y is plain and the late </i> does nothing. A '<' that starts no complete tag
    // stays as text, and invalid UTF-8 bytes pass through unchanged.
    expectCases({
        {"<b>bold", "{b:bold}"},
        {"</b>x", "{x}"},
        {"<b><i>x</b>y</i>", "{b,i:x}{y}"},
        {"1 < 2 and 3 > 2", "{1 < 2 and 3 > 2}"},
        {"a<b", "{a<b}"},
        {"<b>a<</b>", "{b:a<}"},
        {"x<font color='#f00>y", "{x<font color='#f00>y}"},
        {"< b>x", "{< b>x}"},
        {"<>x</>", "{<>x</>}"},
        {"\xff\xfe<b>\xc3</b>\x80", "{\xff\xfe}{b:\xc3}{\x80}"},
    });
}

TEST(HtmlText, SizesAreRelativeToTheFieldsOwnFormat) {
    TextFormat base;
    base.size = 30;
    base.color = 0x123456;
    base.font = "DejaVu Serif";
    base.bold = true;
    // With a base of 30, +2 gives 32 and -40 stops at the lower limit of 1. The base is already
    // bold, so <b> changes nothing and both letters share one run.
    expectCases(
        {
            {"<font size='+2'>a</font>", "{s=32:a}"},
            {"<font size='-40'>a</font>", "{s=1:a}"},
            {"<b>a</b>b", "{ab}"},
            {"<font face='Mono'>a</font>", "{f=Mono:a}"},
        },
        base);
}

TEST(HtmlText, DeepAndLongInputEndsWithoutHarm) {
    // 40000 open tags are followed by 20000 closing tags that match none of them. Recursion per
    // tag could run out of stack here, and the stray </u> must not close the bold or italic.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<b><i>";
    deep += "x";
    for (int i = 0; i < 20000; ++i)
        deep += "</u>";
    auto runs = parseHtmlText(deep, {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_TRUE(runs[0].format.bold && runs[0].format.italic);

    // None of these brackets starts a tag, so the whole input comes back as one run. Searching
    // ahead for '>' from every '<' would take billions of steps.
    std::string opens(100000, '<');
    opens += ">";
    runs = parseHtmlText(opens, {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, opens);
}

} // namespace
} // namespace cb
