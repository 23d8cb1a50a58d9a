// TGestionnaireTraductionHttp: composes and caches, per web space, the "traductions.js" script whose lines hand every
// user-visible text of the space's browser side to GTraductions.add, and gives its checksum, which versions the
// script's URL. Subclasses say which spaces they serve and what each page holds. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TDeclarationFichiersHttp;

struct TypeValeurTraduction {
  std::string Valeur;  // the page
  std::string CRC32;   // the page's CRC32, unsigned decimal
};

class TGestionnaireTraductionHttp : public TObjet {
  KORVO_CLASSE(TGestionnaireTraductionHttp, TObjet)
 public:
  // The declaration is borrowed: it must outlive the manager.
  explicit TGestionnaireTraductionHttp(TDeclarationFichiersHttp* ADeclarationFichiersHttp);
  ~TGestionnaireTraductionHttp() override;

  void ViderCache();
  // Both empty for a space the manager does not serve.
  std::string GetPage(uint8_t AEspace);
  std::string GetCRC32(uint8_t AEspace);

  // The text as it is written between the quotes of a GTraductions.add call: CR LF becomes "<br>", a double quote is
  // escaped unless a backslash already escapes it, and the remaining line terminators (a lone CR or LF, U+2028,
  // U+2029) become escape sequences so that the script always parses.
  static std::string EchapperTexte(std::string_view ATexte);

 protected:
  virtual bool EspaceGere(uint8_t AEspace) = 0;
  virtual void ConstruirePage(uint8_t AEspace) = 0;

  // Appends GTraductions.add("cle", "texte"); and CR LF to the page under construction; the key is written as is.
  void AjouterTraduction(std::string_view ACle, std::string_view ATexte);
  // The standard sets of the scripts in AFichiers (names without folder nor extension), then the connection texts.
  void AjouterTraductionsStandard(uint8_t AEspace, const TypeEnsembleString& AFichiers);
  // The names of the space's scripts, as the declaration lists them (an empty set without a declaration).
  TypeEnsembleString GetListeFichiersJs(uint8_t AEspace) const;

  TDeclarationFichiersHttp* FDeclarationFichiersHttp;
  // The web-client server named in two of the console's texts; nothing sets it here, so it stays empty.
  std::string FNomServeurHttp;

 private:
  std::map<uint8_t, TypeValeurTraduction> FValeursTraductions;
  std::string FPage;

  const TypeValeurTraduction* Valeur(uint8_t AEspace);
};

}  // namespace korvo
