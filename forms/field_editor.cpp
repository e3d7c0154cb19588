/*
 * Turns keystrokes into the typed value of one screen field. EditField builds the input as text
 * key by key, redraws it through ShowInput, and on an ending key passes numbers to ConvertReal or
 * ConvertInteger. A failed conversion is reported and starts a new attempt with empty text, while
 * a good one goes through Store into ScreenDataRecord. The record is not touched before that last
 * step, so an abandoned edit leaves the old value in place.
 */
#include "forms/field_editor.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "forms/field_units.h"
#include "forms/forms_state.h"
#include "forms/keys.h"
#include "numcore/real48.h"

namespace {

constexpr int kErrorRow = 22;
constexpr int kErrorColumn = 5;

// The point is missing from the numeric kinds because EditField handles it before asking here.
// Signs pass at any position, so a text such as 1+2 can be typed and is refused only by the
// conversion.
bool Taken(std::uint8_t kind, char ch) {
  switch (kind) {
    case kBooleanField:
      // strchr also finds the terminating zero of its list, so a zero character has to be excluded
      // separately.
      return std::strchr("AEFLRSTUaeflrstu", ch) != nullptr && ch != '\0';
    case kRealField:
    case kIntegerField:
      return ch == '+' || ch == '-' || (ch >= '0' && ch <= '9');
    case kStringField:
    case kCharField:
      return static_cast<unsigned char>(ch) >= 32 && static_cast<unsigned char>(ch) <= 126;
    default:
      return false;
  }
}

// A real takes one point only, and a second one is ignored. Integer and boolean fields take none.
bool PointAllowed(std::uint8_t kind, const std::string& text) {
  if (kind == kStringField || kind == kCharField) return true;
  if (kind == kRealField) return text.find('.') == std::string::npos;
  return false;
}

// Writes the text into the field's cells, right-aligned after width blanks, in the attribute of
// the field's first cell; cells outside the screen are left out.
void ShowInput(TextScreen& screen, const FieldDescriptor& field, const std::string& text) {
  // Row and Column are 1-based. The screen's current attribute is changed here, which is why
  // EditField saves and restores it.
  int row = field.Row;
  bool rowInside = row >= 1 && row <= kScreenRows;
  if (rowInside && field.Column >= 1 && field.Column <= kScreenColumns)
    screen.TextAttr = screen.At(row, field.Column).Attr;
  int len = static_cast<int>(text.size());
  for (int i = 0; i < field.Width; ++i) {
    int column = field.Column + i;
    if (!rowInside || column < 1 || column > kScreenColumns) continue;
    // k is the index into text for cell i and is negative in the blank part. With width 8 and the
    // text 679, k is i - 5: five blanks, then the digits in the last three cells.
    int k = i - (field.Width - len);
    screen.At(row, column) =
        Cell{static_cast<std::uint8_t>(k >= 0 ? text[k] : ' '), screen.TextAttr};
  }
  screen.GotoXY(
      field.Column + field.Width <= kScreenColumns ? field.Column + field.Width : kScreenColumns,
      row);
}

// Only the characters are cleared, so the cells keep the attribute that ShowInput later reads from
// the first one.
void BlankField(TextScreen& screen, const FieldDescriptor& field) {
  for (int i = 0; i < field.Width; ++i) {
    int column = field.Column + i;
    if (field.Row >= 1 && field.Row <= kScreenRows && column >= 1 && column <= kScreenColumns)
      screen.At(field.Row, column).Char = ' ';
  }
}

// Expects text that is not empty and has passed its conversion. The record must have room at
// offset for 6 bytes of a real, or for the length byte and text of a string.
void Store(FormsState& forms, const FieldDescriptor& field, int offset, const std::string& text,
           long double real, long integer) {
  std::uint8_t* value = &forms.ScreenDataRecord[offset];
  switch (field.Kind) {
    case kBooleanField:
      // Only the exact lower-case word gives true; TRUE or a partial word is stored as false.
      value[0] = text == "true" ? 1 : 0;
      break;
    case kRealField: {
      Real48 r(real);
      std::memcpy(value, r.Bytes, 6);
      break;
    }
    case kIntegerField:
      // Integers are converted with 32 bits but kept in 16: 40000 is 9C40 in hexadecimal and reads
      // back as -25536.
      WriteInt16(value, 0, static_cast<int>(integer & 0xFFFF));
      break;
    case kStringField:
      value[0] = static_cast<std::uint8_t>(text.size());
      std::memcpy(value + 1, text.data(), text.size());
      break;
    case kCharField:
      value[0] = static_cast<std::uint8_t>(text[0]);
      break;
    default:
      break;
  }
}

}  // namespace

void ReadKeyCode(TextScreen& screen, char& ch, std::uint8_t& ext) {
  // A zero code announces a second read that holds the scan code. Both must be consumed here, or
  // the scan code would be taken as the next character.
  int code = screen.ReadKey();
  if (code == 0) {
    ch = 0;
    ext = static_cast<std::uint8_t>(screen.ReadKey());
  } else {
    ch = static_cast<char>(code);
    ext = 0;
  }
}

bool EndedWithScanKey(std::uint8_t resultKey, std::string_view keyString) {
  // Scan codes are below 128; 128 and above is the page's note of a value too wide for its field.
  return resultKey != 0 && resultKey < 128 &&
         keyString.find(static_cast<char>(resultKey)) == std::string_view::npos;
}

// value is written only after the whole text has the right form. For 1+2 the scan stops at index
// 1, the result is 2 and value keeps its old content.
int ConvertReal(const std::string& text, long double& value) {
  // [sign] digits [point digits] [e [sign] digits], as the standard conversion reads it.
  std::size_t i = 0;
  std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so .5 and 7. pass, while a lone sign
  // or point fails just past its end.
  if (digits == 0) return static_cast<int>(i + 1);
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return static_cast<int>(i + 1);
  }
  if (i < n) return static_cast<int>(i + 1);
  errno = 0;
  value = std::strtold(text.c_str(), nullptr);
  // A number beyond the 6-byte range is no number a field can hold.
  if (!std::isfinite(value) || !Real48(value).IsValid()) return static_cast<int>(n);
  return 0;
}

// value changes only on success. An empty text gives 1, and a sign alone gives 2.
int ConvertInteger(const std::string& text, long& value) {
  std::size_t i = 0;
  std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == n) return static_cast<int>(i + 1);
  long long v = 0;
  for (; i < n; ++i) {
    if (text[i] < '0' || text[i] > '9') return static_cast<int>(i + 1);
    v = v * 10 + (text[i] - '0');
    // The limit is tested after each digit, so v cannot overflow its wider type. Only a negative
    // number may reach 2147483648.
    if (v > 2147483648LL || (!negative && v > 2147483647LL)) return static_cast<int>(i + 1);
  }
  value = static_cast<long>(negative ? -v : v);
  return 0;
}

void EditField(FormsState& forms, const FieldDescriptor& field, int valueOffset,
               std::string_view keyString, std::uint8_t& resultKey) {
  // For a kind outside this range resultKey is left as the caller set it.
  if (field.Kind < kBooleanField || field.Kind > kCharField) return;
  TextScreen& screen = forms.Screen;
  const std::uint8_t savedAttr = screen.TextAttr;
  const int width = field.Width;
  bool abandoned = false;
  bool touched = false;
  int errorCode = 0;
  resultKey = 0;
  std::string text;
  long double real = 0;
  long integer = 0;
  int code = 0;

  for (;;) {  // one input attempt
    // errorCode still holds the result of the previous attempt here, so the field is blanked only
    // on a retry.
    text.clear();
    if (errorCode != 0) BlankField(screen, field);
    screen.GotoXY(field.Column + width <= kScreenColumns ? field.Column + width : kScreenColumns,
                  field.Row);
    do {
      char ch = 0;
      std::uint8_t ext = 0;
      ReadKeyCode(screen, ch, ext);
      resultKey = ext;
      // A cursor or function key acts as Enter from here on; its scan code is already kept in
      // resultKey.
      code = ext != 0 ? kEnter : static_cast<unsigned char>(ch);
      if (code != 0 && keyString.find(static_cast<char>(code)) != std::string_view::npos)
        abandoned = true;
      if (code == 8 || code == 127) {
        if (!text.empty()) {
          // A point is removed together with the character before it. If only the point went,
          // 12345 in a field of width 8 with 2 decimals would be past the length test below, and
          // the next digit would bring no point.
          bool pointPair = field.Kind == kRealField && text.back() == '.' && text.size() > 1;
          text.resize(text.size() - (pointPair ? 2 : 1));
        }
      } else if (code == kEnter) {
        // Enter on empty text leaves before anything is redrawn or stored, so the old value
        // stands.
        if (text.empty()) {
          screen.TextAttr = savedAttr;
          return;
        }
      } else if (code == '.') {
        if (PointAllowed(field.Kind, text) && static_cast<int>(text.size()) < width) {
          text += '.';
          touched = true;
        }
      } else {
        touched = true;
        if (!abandoned && Taken(field.Kind, static_cast<char>(code)) &&
            static_cast<int>(text.size()) < width) {
          // With width 8 and 2 decimals the point follows the fifth character; a sign counts as
          // one of the five.
          text += static_cast<char>(code);
          // The point goes in by itself once the whole-number places are used up.
          if (field.Kind == kRealField &&
              static_cast<int>(text.size()) == width - field.Decimals - 1 &&
              text.find('.') == std::string::npos)
            text += '.';
        }
      }
      ShowInput(screen, field, text);
    } while (code != kEnter && !abandoned);

    // Must be noted before the next line can add a 0. Empty text gets this far only when the edit
    // was abandoned.
    bool wasEmpty = text.empty();
    // Completes 7. to 7.0 and an empty real to 0.
    if (field.Kind == kRealField && (text.empty() || text.back() == '.')) text += '0';
    errorCode = 0;
    if (field.Kind == kRealField) errorCode = ConvertReal(text, real);
    // A field with a quantity takes its SI unit and keeps the US value.
    if (field.Kind == kRealField && errorCode == 0 && !StoredFieldValue(field, real, real))
      errorCode = static_cast<int>(text.size());
    if (field.Kind == kIntegerField) errorCode = ConvertInteger(text, integer);
    // Replaces the conversion's own result with 255 when a number field is abandoned with no text
    // left.
    if ((field.Kind == kRealField || field.Kind == kIntegerField) && touched && wasEmpty)
      errorCode = 255;
    // The message is written for an abandoned edit too, but only an edit that was not abandoned is
    // tried again.
    if (errorCode != 0) {
      screen.GotoXY(kErrorColumn, kErrorRow);
      screen.Write("error_code = " + std::to_string(errorCode) + "input_string = " + text);
      if (!abandoned) continue;
    }
    break;
  }
  if (!text.empty() && !abandoned) Store(forms, field, valueOffset, text, real, integer);
  screen.TextAttr = savedAttr;
  // An abandoning character has no scan code, so resultKey is still 0 here and would look like
  // Enter.
  if (abandoned) resultKey = static_cast<std::uint8_t>(code);
}
