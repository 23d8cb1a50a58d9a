#include "http/clientweb/XmlUtilitaireXiPublicationSurInternet.h"

#include <nlohmann/json.hpp>

#include <array>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesPublicationSurInternet.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"

namespace korvo {

namespace {

constexpr uint32_t Espaces(std::initializer_list<TypeHttpEspace> AEspaces) {
  uint32_t r = 0;
  for (TypeHttpEspace e : AEspaces) r |= 1u << e;
  return r;
}
constexpr uint32_t kTousLesEspaces = (1u << (HttpMobile_Accueil + 1)) - 1;
constexpr uint32_t kAccueils = Espaces({HttpEspace_Accueil, HttpMobile_Accueil});

// The home page and its space entries for the home spaces only; a space's own settings for that space; the tabs but
// those the web client withholds; the establishment's miscellany everywhere; a tab's password for nobody.
constexpr std::array<TXmlUtilitaireXiPublicationSurInternet::TFiltre, 6> kFiltres = {{
    {"PageAccueil", kAccueils, TXmlUtilitaireXiPublicationSurInternet::CategorieToute},
    {"AccesEspace", kAccueils, TXmlUtilitaireXiPublicationSurInternet::CategorieToute},
    {"Espace", kTousLesEspaces, TXmlUtilitaireXiPublicationSurInternet::CategorieDeLEspace},
    {"Onglet", kTousLesEspaces, TXmlUtilitaireXiPublicationSurInternet::CategorieOngletVisible},
    {"Divers", kTousLesEspaces, TXmlUtilitaireXiPublicationSurInternet::CategorieToute},
    {"MotDePasse", 0, TXmlUtilitaireXiPublicationSurInternet::CategorieToute},
}};

}  // namespace

TXmlUtilitaireXiPublicationSurInternet::TXmlUtilitaireXiPublicationSurInternet(TBaseXiZK* ABase)
    : TXmlUtilitaireXi(ABase->XiPublicationSurInternet), FBase(ABase) {}

std::span<const TXmlUtilitaireXiPublicationSurInternet::TFiltre> TXmlUtilitaireXiPublicationSurInternet::Filtres() {
  return kFiltres;
}

TypeHttpOngletsInternet TXmlUtilitaireXiPublicationSurInternet::OngletsMasques() const {
  TypeHttpOngletsInternet masques = 0;
  if (const TRequetesZK* r = RequetesZK(*FBase); r && r->PublicationSurInternet)
    r->PublicationSurInternet->OngletsMasques(masques);
  return masques;
}

bool TXmlUtilitaireXiPublicationSurInternet::Visible(TypeHttpEspace AEspace, std::string_view ANom,
                                                     uint32_t AIndice) const {
  return Visible(AEspace, ANom, AIndice, OngletsMasques());
}

bool TXmlUtilitaireXiPublicationSurInternet::Visible(TypeHttpEspace AEspace, std::string_view ANom, uint32_t AIndice,
                                                     TypeHttpOngletsInternet AMasques) {
  bool regle = false;
  for (const TFiltre& f : kFiltres) {
    if (f.Nom != ANom) continue;
    regle = true;
    if ((f.Espaces & (1u << AEspace)) == 0) continue;
    switch (f.Categorie) {
      case CategorieToute:
        return true;
      case CategorieDeLEspace:
        if (AIndice == static_cast<uint32_t>(AEspace)) return true;
        break;
      case CategorieOngletVisible:
        if (AIndice >= 64 || (AMasques & (TypeHttpOngletsInternet{1} << AIndice)) == 0) return true;
        break;
    }
  }
  return !regle;
}

void TXmlUtilitaireXiPublicationSurInternet::AjouterParametresJSON(TJSON* AJSON, TypeHttpEspace AGenreEspace,
                                                                   uint32_t AIdentPere) {
  if (!AJSON || !AJSON->is_object() || !FBase->XiPublicationSurInternet) return;
  Ajouter(AJSON, AGenreEspace, AIdentPere, OngletsMasques(), 0);
}

void TXmlUtilitaireXiPublicationSurInternet::Ajouter(TJSON* AJSON, TypeHttpEspace AEspace, uint32_t AIdentPere,
                                                     TypeHttpOngletsInternet AMasques, int32_t AProfondeur) {
  // Rows whose parents loop (a damaged tree) stop at the JSON depth bound.
  if (AProfondeur >= TJSONUtilitaire::C_ProfondeurMax) return;
  TXiPublicationSurInternet* table = FBase->XiPublicationSurInternet;
  for (uint32_t n : table->GetNumerosEnfants(AIdentPere, {}, 0, false)) {
    const TypePublicationSurInternet ligne = *table->Contenu(n);
    if (!Visible(AEspace, ligne.Nom, ligne.Indice, AMasques)) continue;
    const auto type = static_cast<TypeHttpVariable>(ligne.TypeVariable);
    switch (type) {
      case TypeHttpCategorie: {
        TJSON* tableau = TJSONUtilitaire::GetTableau(AJSON, ligne.Nom) == nullptr
                             ? TJSONUtilitaire::CreerTableau(AJSON, ligne.Nom)
                             : &(*AJSON)[ligne.Nom];
        if (!tableau || !tableau->is_array()) break;
        TJSON* objet =
            TJSONUtilitaire::AddElement(tableau, TJSONUtilitaire::CreerObjet(static_cast<int32_t>(ligne.Indice)));
        if (objet) Ajouter(objet, AEspace, ligne.Ident, AMasques, AProfondeur + 1);
        break;
      }
      case TypeHttpCardinal:
        TJSONUtilitaire::SetCardinal(AJSON, ligne.Nom, THttpChaine::StringToCardinal(ligne.Valeur));
        break;
      case TypeHttpBoolean:
        TJSONUtilitaire::SetBoolean(AJSON, ligne.Nom, THttpChaine::StringToBoolean(ligne.Valeur));
        break;
      case TypeHttpString:
        TJSONUtilitaire::SetString(AJSON, ligne.Nom, ligne.Valeur);
        break;
      case TypeHttpDouble:
        TJSONUtilitaire::SetDouble(AJSON, ligne.Nom, THttpChaine::StringToDouble(ligne.Valeur));
        break;
      case TypeHttpInteger:
        TJSONUtilitaire::SetInteger(AJSON, ligne.Nom, THttpChaine::StringToInteger(ligne.Valeur));
        break;
      case TypeHttpColor:
      case TypeHttpDateTime:
      case TypeHttpDomaine:
      case TypeHttpTraduction:
      case TypeHttpNote:
      case TypeHttpEnsembleCardinal:
      case TypeHttpLongNote:
      case TypeHttpArrondi:
      case TypeHttpEnsemble:
      case TypeHttpSetOf:
      case TypeHttpDoubleNote:
        TJSONUtilitaire::AddPair(AJSON, ligne.Nom, TJSONUtilitaire::CreerVariable(type, ligne.Valeur));
        break;
      default:
        break;
    }
  }
}

}  // namespace korvo
