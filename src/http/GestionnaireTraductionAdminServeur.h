// TGestionnaireTraductionAdminServeur: the translation manager of the administration console, which serves space 0
// alone; a product's variant adds the standard sets, the console's sets and its own texts (ConstruireTraductions,
// TraductionSurchargee). The console's sets are tables of keys and resource strings, kept in the order the browser
// side reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "http/GestionnaireTraductionHttp.h"

namespace korvo {

enum class TypeAccesAdminServeur : uint8_t { Console_AdminServeur = 0 };

// Where the text of a console entry comes from.
enum class TypeGenreTraductionConsole : uint8_t {
  Texte,               // the resource string
  Surchargee,          // the product's text for the key (TraductionSurchargee)
  FormatProduit,       // the resource string formatted with the product's name
  FormatLongueursMdp,  // the resource string formatted with the password's minimum and maximum lengths
  ServeurHttp,         // the web-client server's name
  FormatServeurHttp,   // the resource string formatted with the web-client server's name
};

struct TEntreeTraductionConsole {
  const char* Cle;  // without its set's prefix
  TypeGenreTraductionConsole Genre;
  const TChaineRessource* Texte;  // nullptr for Surchargee and ServeurHttp
};

struct TJeuTraductionsConsole {
  const char* Nom;  // the keys' prefix, before the dot
  std::span<const TEntreeTraductionConsole> Entrees;
};

class TGestionnaireTraductionAdminServeur : public TGestionnaireTraductionHttp {
  KORVO_CLASSE(TGestionnaireTraductionAdminServeur, TGestionnaireTraductionHttp)
 public:
  static constexpr int32_t LongueurMinMotDePasse = 8;
  static constexpr int32_t LongueurMaxMotDePasse = 32;

  TGestionnaireTraductionAdminServeur(TDeclarationFichiersHttp* ADeclarationFichiersHttp,
                                      IInformationApplication* AInformationApplication);

 protected:
  bool EspaceGere(uint8_t AEspace) override;
  void ConstruirePage(uint8_t AEspace) override;

  virtual void ConstruireTraductions(TypeAccesAdminServeur AGenreEspace, const TypeEnsembleString& AListeFichiers) = 0;
  // Adds the product's text for the key.
  virtual void TraductionSurchargee(const std::string& ACle) = 0;

  // The console's sets common to every product, in order.
  void AjouterTraductionsConsole();
  void AjouterJeu(const TJeuTraductionsConsole& AJeu);
  // The product's name as the application's version record gives it (empty without the application's information).
  std::string NomProduit() const;

  TRef<IInformationApplication> FInformationApplication;
};

}  // namespace korvo
