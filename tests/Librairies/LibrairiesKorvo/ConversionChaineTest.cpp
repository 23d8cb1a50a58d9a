#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

using C = TMethodesConversionChaine;

TEST(ConversionChaine, BooleensEtNombres) {
  EXPECT_EQ(C::StrBoolean(true), "vrai");
  EXPECT_EQ(C::BooleanToString(false), "faux");
  for (const char* vrai : {"1", "TRUE", "true", "Vrai"}) EXPECT_TRUE(C::StringToBoolean(vrai)) << vrai;
  for (const char* faux : {"0", "oui", "", "vraiment"}) EXPECT_FALSE(C::StringToBoolean(faux)) << faux;
  EXPECT_EQ(C::StrCardinal(42, 5), "00042");
  EXPECT_EQ(C::StrCardinal(123456, 3), "123456");
  EXPECT_EQ(C::StringToCardinal("4000000000"), 4000000000u);
  EXPECT_EQ(C::StringToCardinal("abc"), 0u);
  EXPECT_EQ(C::StringToCardinal("-3"), 0u);
  EXPECT_EQ(ChaineEnEntier("  -12"), -12);
  EXPECT_EQ(ChaineEnEntier("$FF"), 255);
  EXPECT_THROW(ChaineEnEntier("12 "), EConvertError);
  EXPECT_THROW(ChaineEnEntier("3000000000"), EConvertError);
}

TEST(ConversionChaine, Dates) {
  const TDateTime d = C::StringToTDateTime("05.03.2024 08:15:00", true);
  EXPECT_EQ(d, EncoderDateHeure(2024, 3, 5, 8, 15, 0, 0));
  EXPECT_EQ(C::TDateTimeToString(d, true), "05/03/2024 08:15:00");
  EXPECT_EQ(C::TDateTimeToString(d, false), "05/03/2024");
  EXPECT_EQ(C::TDateTimeToString(EncoderDate(2024, 3, 5), true), "05/03/2024");
  EXPECT_EQ(C::StringToTDateTime("5/3/2024 08:15", false), EncoderDate(2024, 3, 5));
  EXPECT_EQ(C::StringToTDateTime("05/03/2024 08:15", true), EncoderDateHeure(2024, 3, 5, 8, 15, 0, 0));
  EXPECT_THROW(C::StringToTDateTime("31/02/2024", false), EConvertError);
  EXPECT_THROW(C::StringToTDateTime("", false), EConvertError);
}

TEST(ConversionChaine, ChampsDeBits) {
  EXPECT_EQ(C::TypeChampsDeBitsToString({1, 0, 7}), "101");
  EXPECT_EQ(C::TypeChampsDeBitsToString({}), "");
}

TEST(ConversionChaine, AlignementsStylesCouleurs) {
  EXPECT_EQ(C::StringToTAlignment("taCenter"), taCenter);
  EXPECT_EQ(C::StringToTAlignment("tacenter"), taLeftJustify);
  EXPECT_EQ(C::StringToTAlignment("taRightJustify"), taRightJustify);
  EXPECT_EQ(C::TAlignmentToString(static_cast<TAlignment>(9)), "taLeftJustify");
  EXPECT_EQ(C::StringToTFontStyles("[fsUnderline,fsBold]"), fsBold | fsUnderline);
  EXPECT_EQ(C::TFontStylesToString(fsStrikeOut | fsItalic), "fsItalicfsStrikeOut");
  EXPECT_EQ(C::TFontStylesToString(0), "");
  EXPECT_EQ(C::StringToTColor("#FF8000"), 33023);
  EXPECT_EQ(C::TColorToString(33023), "#FF8000");
  EXPECT_EQ(C::TColorToString(0), "#000000");
  EXPECT_THROW(C::StringToTColor("#GG0000"), EConvertError);
}

TEST(ConversionChaine, Decodages) {
  std::string t = "ab::cd::ef";
  EXPECT_EQ(C::DecodeTexte(t, "::"), "ab");
  EXPECT_EQ(t, "cd::ef");
  EXPECT_EQ(C::DecodeTexte(t, ""), "cd::ef");
  EXPECT_EQ(t, "cd::ef");
  t = "a:b::c";
  EXPECT_EQ(C::DecodeTexte(t, "::"), "a:b");
  EXPECT_EQ(C::DecodeTexte(t, "::"), "c");
  EXPECT_EQ(t, "");
  t = "12;-4;x;oui;TRUE";
  int32_t i = 0;
  uint32_t u = 7;
  bool b = false;
  EXPECT_TRUE(C::DecodeInteger(t, ";", i));
  EXPECT_EQ(i, 12);
  EXPECT_FALSE(C::DecodeCardinal(t, ";", u));
  EXPECT_EQ(u, 7u);
  EXPECT_FALSE(C::DecodeInteger(t, ";", i));
  EXPECT_FALSE(C::DecodeBoolean(t, ";", b));
  EXPECT_FALSE(b);
  EXPECT_EQ(t, "TRUE");
  EXPECT_TRUE(C::DecodeBoolean(t, ";", b));
  EXPECT_TRUE(b);
}

}  // namespace
}  // namespace korvo
