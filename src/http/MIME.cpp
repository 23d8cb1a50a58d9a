#include "http/MIME.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

TTypesMIME::TSousTypeMIME::TSousTypeMIME(std::string_view aNom, std::initializer_list<std::string_view> aExtensions)
    : FNom(aNom) {
  for (std::string_view extension : aExtensions) AjouterExtension(extension);
}

void TTypesMIME::TSousTypeMIME::AjouterExtension(std::string_view aExtension) {
  FExtensions.push_back(EnMinuscules(aExtension));
}

bool TTypesMIME::TSousTypeMIME::ContientLExtension(std::string_view aExtension) const {
  for (const std::string& extension : FExtensions)
    if (EgalesSansCasse(extension, aExtension)) return true;
  return false;
}

TTypesMIME::TTypeMIMEPrincipal::TTypeMIMEPrincipal(std::string_view aNom,
                                                   std::vector<std::unique_ptr<TSousTypeMIME>> aSousTypes)
    : FNom(aNom), FSousTypes(std::move(aSousTypes)) {}

void TTypesMIME::TTypeMIMEPrincipal::AjouterSousType(std::unique_ptr<TSousTypeMIME> aSousType) {
  FSousTypes.push_back(std::move(aSousType));
}

bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeLExtension(std::string_view aExtension,
                                                          TSousTypeMIME*& aSousType) const {
  for (const auto& sousType : FSousTypes)
    if (sousType->ContientLExtension(aExtension)) {
      aSousType = sousType.get();
      return true;
    }
  aSousType = nullptr;
  return false;
}

bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeNom(std::string_view aNom, TSousTypeMIME*& aSousType) const {
  for (const auto& sousType : FSousTypes)
    if (EgalesSansCasse(sousType->Nom(), aNom)) {
      aSousType = sousType.get();
      return true;
    }
  aSousType = nullptr;
  return false;
}

TTypesMIME::TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> aTypes) : FTypesMIME(std::move(aTypes)) {}

void TTypesMIME::AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> aTypeMIME) {
  FTypesMIME.push_back(std::move(aTypeMIME));
}

bool TTypesMIME::GetTypeEtSousTypeMIMEPourLExtension(std::string_view aExtension, TTypeMIMEPrincipal*& aType,
                                                     TSousTypeMIME*& aSousType) const {
  for (const auto& type : FTypesMIME)
    if (type->SousTypeDeLExtension(aExtension, aSousType)) {
      aType = type.get();
      return true;
    }
  aType = nullptr;
  aSousType = nullptr;
  return false;
}

bool TTypesMIME::GetTypeMIMEDeNom(std::string_view aNom, TTypeMIMEPrincipal*& aType) const {
  for (const auto& type : FTypesMIME)
    if (type->Nom() == aNom) {
      aType = type.get();
      return true;
    }
  aType = nullptr;
  return false;
}

std::string TTypesMIME::StrMIMEPourLExtension(std::string_view aExtension) const {
  TTypeMIMEPrincipal* type = nullptr;
  TSousTypeMIME* sousType = nullptr;
  if (!GetTypeEtSousTypeMIMEPourLExtension(aExtension, type, sousType)) return C_ApplicationBinary();
  return type->Nom() + "/" + sousType->Nom();
}

namespace {

using TSousType = TTypesMIME::TSousTypeMIME;
using TPrincipal = TTypesMIME::TTypeMIMEPrincipal;

std::unique_ptr<TPrincipal> Principal(std::string_view nom,
                                      std::initializer_list<std::pair<std::string_view, std::string_view>> sousTypes) {
  auto principal = std::make_unique<TPrincipal>(nom);
  for (const auto& [sousType, extensions] : sousTypes) {
    auto s = std::make_unique<TSousType>(sousType, std::initializer_list<std::string_view>{});
    // One extension per blank-separated word.
    std::string reste(extensions);
    while (!reste.empty()) {
      std::string extension = ExtraireJusquACaractere(reste, u' ');
      if (!extension.empty()) s->AjouterExtension(extension);
    }
    principal->AjouterSousType(std::move(s));
  }
  return principal;
}

TTypesMIMECourants* gTypesCourants = nullptr;

}  // namespace

// Lookup order: main types, then subtypes, then extensions, as written; the first match wins.
TTypesMIMECourants::TTypesMIMECourants() {
  AjouterTypeMIME(Principal("application", {{"msword", "doc dot docx docm dotx dotm"},
                                            {"octet-stream", "bin class exe"},
                                            {"pdf", "pdf"},
                                            {"vnd.ms-excel", "xla xlc xlm xls xlt xlw xlsx xlsm xlsb xltx xltm xlam"},
                                            {"vnd.ms-powerpoint", "pot pps ppt"},
                                            {"x-compress", "z"},
                                            {"x-compressed", "tgz"},
                                            {"x-gtar", "gtar"},
                                            {"x-windows-gadget", "gadget"},
                                            {"x-gzip", "gz"},
                                            {"x-javascript", "js"},
                                            {"x-shockwave-flash", "swf"},
                                            {"x-tar", "tar"},
                                            {"zip", "zip"},
                                            {"json", "json"},
                                            {"vnd.wap.wmlc", "wmlc"},
                                            {"vnd.wap.wmlscriptc", "wmlscriptc"}}));
  AjouterTypeMIME(Principal("audio", {{"basic", "au snd"},
                                      {"mid", "mid rmi"},
                                      {"mpeg", "mp3"},
                                      {"x-aiff", "aif aifc aiff"},
                                      {"x-mpegurl", "m3u"},
                                      {"x-pn-realaudio", "ra ram"},
                                      {"x-wav", "wav"}}));
  AjouterTypeMIME(Principal("image", {{"bmp", "bmp cur"},
                                      {"gif", "gif"},
                                      {"jpeg", "jpe jpeg jpg"},
                                      {"pipeg", "jfif"},
                                      {"tiff", "tif tiff"},
                                      {"png", "png"},
                                      {"ico", "ico"}}));
  AjouterTypeMIME(Principal("text", {{"css", "css"},
                                     {"html", "htm html"},
                                     {"plain", "txt"},
                                     {"vnd.wap.wml", "wml"},
                                     {"vnd.wap.wmlscript", "wmlscript"}}));
  AjouterTypeMIME(Principal(
      "video",
      {{"mpeg", "mpeg"}, {"quicktime", "quicktime"}, {"x-msvideo", "x-msvideo"}, {"x-sgi-movie", "x-sgi-movie"}}));
}

std::string TTypesMIMECourants::StrMIMEPourLExtension(std::string_view aExtension) {
  if (!gTypesCourants) {
    gTypesCourants = new TTypesMIMECourants();
    TClasseFinalisable::InscrireFinalisation(&TTypesMIMECourants::LibererMemoire);
  }
  return gTypesCourants->TTypesMIME::StrMIMEPourLExtension(aExtension);
}

void TTypesMIMECourants::LibererMemoire() { delete std::exchange(gTypesCourants, nullptr); }

}  // namespace korvo
