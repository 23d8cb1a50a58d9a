#include "http/MIME.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(TypesMIMECourants, ExtensionsInLookupOrder) {
  struct TCas {
    const char* Extension;
    const char* Attendu;
  };
  const TCas cas[] = {
      {"HTML", "text/html"},
      {"htm", "text/html"},
      {"jpg", "image/jpeg"},
      {"cur", "image/bmp"},
      {"mpeg", "video/mpeg"},  // audio/mpeg answers to mp3 only
      {"mp3", "audio/mpeg"},
      {"js", "application/x-javascript"},
      {"xlsx", "application/vnd.ms-excel"},
      {"Json", "application/json"},
      {"snd", "audio/basic"},  // the entries written with commas are real extensions here
      {"au", "audio/basic"},
      {"rmi", "audio/mid"},
      {"aifc", "audio/x-aiff"},
      {"ram", "audio/x-pn-realaudio"},
      {"au, snd", "application/binary"},
      {"quicktime", "video/quicktime"},
      {"inconnue", "application/binary"},
      {"", "application/binary"},
      {".html", "application/binary"},
  };
  for (const TCas& c : cas) EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(c.Extension), c.Attendu) << c.Extension;
  TTypesMIMECourants::LibererMemoire();
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension("css"), TTypesMIME::C_TexteCss());
}

TEST(TypesMIME, FirstMatchAndNames) {
  TTypesMIME table;
  auto texte = std::make_unique<TTypesMIME::TTypeMIMEPrincipal>("text");
  texte->AjouterSousType(
      std::make_unique<TTypesMIME::TSousTypeMIME>("plain", std::initializer_list<std::string_view>{"TXT"}));
  texte->AjouterSousType(
      std::make_unique<TTypesMIME::TSousTypeMIME>("autre", std::initializer_list<std::string_view>{"txt"}));
  table.AjouterTypeMIME(std::move(texte));
  table.AjouterTypeMIME(std::make_unique<TTypesMIME::TTypeMIMEPrincipal>("Image"));
  TTypesMIME::TTypeMIMEPrincipal* type = nullptr;
  TTypesMIME::TSousTypeMIME* sousType = nullptr;
  ASSERT_TRUE(table.GetTypeEtSousTypeMIMEPourLExtension("Txt", type, sousType));
  EXPECT_EQ(type->Nom() + "/" + sousType->Nom(), "text/plain");
  EXPECT_EQ(sousType->Extensions(), std::vector<std::string>{"txt"});  // stored lower-cased
  EXPECT_FALSE(table.GetTypeEtSousTypeMIMEPourLExtension("png", type, sousType));
  EXPECT_EQ(type, nullptr);
  EXPECT_EQ(sousType, nullptr);
  EXPECT_TRUE(table.GetTypeMIMEDeNom("Image", type));
  EXPECT_FALSE(table.GetTypeMIMEDeNom("image", type));  // case-sensitive
  ASSERT_TRUE(table.GetTypeMIMEDeNom("text", type));
  ASSERT_TRUE(type->SousTypeDeNom("AUTRE", sousType));
  EXPECT_EQ(sousType->Nom(), "autre");
  EXPECT_EQ(table.StrMIMEPourLExtension("bmp"), "application/binary");
}

}  // namespace
}  // namespace korvo
