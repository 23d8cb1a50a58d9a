#include "http/clientweb/SupXmlDonnee.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

namespace {

bool LireDecimal(std::string_view texte, uint32_t& valeur) {
  valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

bool EstGenreRessource(TypeHttpRessourceInternet genre) {
  switch (genre) {
    case RessourceInternetEnseignants:
    case RessourceInternetDiplomes:
    case RessourceInternetSalles:
    case RessourceInternetTD:
    case RessourceInternetOption:
    case RessourceInternetGroupe:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string TXmlUtilitaireXi::StrLibelle(uint32_t ANumero) {
  if (!FLibelle || ANumero == 0 || !FTable->Xi().ArticleExiste(ANumero)) return {};
  return FLibelle(ANumero);
}

std::string TXmlUtilitaireXi::GetIdent(uint32_t ANumero) {
  const uint32_t ident = ANumero != 0 && FTable->Xi().ArticleExiste(ANumero) ? FTable->IdentDeNumero(ANumero) : 0;
  if (FCryptage) return FCryptage->ChiffrementIdent(ident, FTable->NomTable());
  return std::to_string(ident);
}

uint32_t TXmlUtilitaireXi::NumeroDeTexte(std::string_view AN) {
  uint32_t ident = 0;
  if (FCryptage && FAvecDecryptage) {
    if (!FCryptage->Actif()) {
      if (!LireDecimal(AN, ident)) return 0;
    } else {
      ident = FCryptage->DeChiffrementIdent(AN, FTable->NomTable());
    }
  } else if (!LireDecimal(AN, ident)) {
    return 0;
  }
  if (ident == 0) return 0;
  const uint32_t numero = FTable->NumeroDIdent(ident);
  return numero != 0 && FTable->Xi().ArticleExiste(numero) ? numero : 0;
}

bool TXmlUtilitaireXi::GetNumeroJSON(const TJSON* AJSON, uint32_t& ANumero) {
  ANumero = 0;
  if (!AJSON || !AJSON->is_object()) return false;
  const auto it = AJSON->find("N");
  if (it == AJSON->end()) return false;
  if (it->is_string())
    ANumero = NumeroDeTexte(it->get_ref<const std::string&>());
  else if (it->is_number_unsigned())
    ANumero = NumeroDeTexte(std::to_string(it->get<uint64_t>()));
  return ANumero != 0;
}

bool TXmlUtilitaireXi::GetNumeroNoeud(TNoeudXml ANoeud, std::string_view ANom, uint32_t& ANumero) {
  ANumero = 0;
  std::string n;
  if (!GetAttribut(n, ANoeud, ANom, "N")) return false;
  ANumero = NumeroDeTexte(n);
  return ANumero != 0;
}

TJSONPtr TXmlUtilitaireXi::ArticleToJSON(uint32_t ANumero, std::string_view ALibelle, bool AvecLibelle,
                                         int32_t APosition, int32_t AGenre) {
  TJSONPtr json = std::make_unique<TJSON>(TJSON::object());
  if (AvecLibelle) {
    const std::string libelle = ALibelle.empty() ? StrLibelle(ANumero) : std::string(ALibelle);
    if (!libelle.empty()) TJSONUtilitaire::SetString(json.get(), "L", libelle);
  }
  TJSONUtilitaire::SetString(json.get(), "N", GetIdent(ANumero));
  if (AGenre >= 0) TJSONUtilitaire::SetInteger(json.get(), "G", AGenre);
  if (APosition >= 0) TJSONUtilitaire::SetInteger(json.get(), "P", APosition);
  return json;
}

TNoeudXml TXmlUtilitaireXi::CreerNoeud(TNoeudXml APere, std::string_view ANom, bool AvecDoublons, uint32_t ANumero,
                                       std::string_view ALibelle, bool AvecLibelle, int32_t AGenre) {
  const std::string n = GetIdent(ANumero);
  if (!AvecDoublons && APere)
    for (TNoeudXml enfant : APere.Enfants())
      if (enfant.EstElement() && enfant.Nom() == ANom && enfant.Attribut("N") == n) return enfant;
  TNoeudXml noeud = TXmlUtilitaireProduit::CreerNoeud(
      APere, ANom, AvecLibelle && ALibelle.empty() ? std::string_view(StrLibelle(ANumero)) : ALibelle, AGenre);
  if (noeud) noeud.SetAttribut("N", n);
  return noeud;
}

TypeXmlEtatNoeud TXmlUtilitaireXi::GetEtat(TNoeudXml ANoeud) {
  const std::optional<std::string> e = ANoeud ? ANoeud.Attribut("E") : std::nullopt;
  uint32_t etat = 0;
  if (!e || !LireDecimal(*e, etat) || etat > DernierXmlEtatNoeud) return XmlEtatNoeud_Aucun;
  return static_cast<TypeXmlEtatNoeud>(etat);
}

std::vector<uint32_t> TXmlUtilitaireXi::GetListeNumeroNoeud(TNoeudXml ANoeud, std::string_view ANom,
                                                            TypeXmlEtatsNoeud AEtats) {
  std::vector<uint32_t> numeros;
  if (!ANoeud) return numeros;
  for (TNoeudXml enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement() || (!ANom.empty() && enfant.Nom() != ANom)) continue;
    if (AEtats != 0 && !EtatDans(GetEtat(enfant), AEtats)) continue;
    uint32_t numero = 0;
    if (GetNumeroNoeud(enfant, {}, numero)) numeros.push_back(numero);
  }
  return numeros;
}

int32_t TXmlUtilitaireXi::RemplacerNumerosVirtuelsDeNumeroDeNoeud(TNoeudXml ANoeud, int32_t ANumeroVirtuel,
                                                                  uint32_t ANumero) {
  if (!ANoeud || ANumeroVirtuel >= 0) return 0;
  const std::string virtuel = std::to_string(ANumeroVirtuel);
  const std::string reel = GetIdent(ANumero);
  int32_t remplaces = 0;
  std::vector<TNoeudXml> pile{ANoeud};
  while (!pile.empty()) {
    TNoeudXml n = pile.back();
    pile.pop_back();
    if (!n.EstElement()) continue;
    if (n.Attribut("N") == virtuel) {
      n.SetAttribut("N", reel);
      ++remplaces;
    }
    for (TNoeudXml enfant : n.Enfants()) pile.push_back(enfant);
  }
  return remplaces;
}

TXmlDonnee::TXmlDonnee(TBaseXiZK* ABase) : FBaseXiZk(ABase) {
  auto ajouter = [this](TXiClientServeur_* table, std::initializer_list<TypeHttpRessourceInternet> genres,
                        TXmlUtilitaireXi::TLibelle libelle) {
    if (!table) return;
    FListeXi.push_back(std::make_unique<TXmlUtilitaireXi>(table, std::move(libelle)));
    for (TypeHttpRessourceInternet g : genres) FDictionnaireRessources[g] = FListeXi.back().get();
  };
  // The label of a record's field.
  auto champ = [](auto* table, auto membre) -> TXmlUtilitaireXi::TLibelle {
    return [table, membre](uint32_t n) { return table->Contenu(n)->*membre; };
  };
  TBaseXiZK& b = *ABase;
  ajouter(b.XiEleve, {RessourceInternetEtudiants}, {});
  ajouter(b.XiMatiere, {RessourceInternetMatiere}, champ(b.XiMatiere, &TypeMatiere::Libelle));
  ajouter(b.XiPartition, {RessourceInternetPartition}, champ(b.XiPartition, &TypePartition::Nom));
  ajouter(b.XiPeriodeNotation, {RessourceInternetPeriodeNotation},
          champ(b.XiPeriodeNotation, &TypePeriodeNotation::Libelle));
  ajouter(b.XiPersonnel, {RessourceInternetPersonnel}, champ(b.XiPersonnel, &TypePersonnel::Nom));
  ajouter(b.XiServiceNotation, {RessourceInternetServiceNotation}, {});
  ajouter(b.XiCopieUtilisateur, {RessourceInternetAdministratifs},
          champ(b.XiCopieUtilisateur, &TypeCopieUtilisateur::Nom));
  ajouter(b.XiRessource,
          {RessourceInternetEnseignants, RessourceInternetDiplomes, RessourceInternetSalles, RessourceInternetTD,
           RessourceInternetOption, RessourceInternetGroupe},
          champ(b.XiRessource, &TypeRessource::Nom));
}

TXmlDonnee::~TXmlDonnee() = default;

void TXmlDonnee::SetCryptage(TCryptageXml* ACryptage) {
  FCryptage = ACryptage;
  for (const auto& xi : FListeXi) xi->SetCryptage(ACryptage, true);
}

TXmlUtilitaireXi* TXmlDonnee::Convertisseur(TypeHttpRessourceInternet AGenre) const {
  const auto it = FDictionnaireRessources.find(AGenre);
  return it == FDictionnaireRessources.end() ? nullptr : it->second;
}

bool TXmlDonnee::Resoudre(TypeHttpRessourceInternet AGenre, uint32_t ANumero) const {
  if (ANumero == 0) return false;
  if (!EstGenreRessource(AGenre)) return true;
  return FBaseXiZk->XiRessource->GetGenre(ANumero) ==
         THttpRessourceInternet::GenreRessourceInternetToGenreRessource(AGenre);
}

bool TXmlDonnee::GetNumeroEtGenreJSON(const TJSON* AJSON, uint32_t& ANumero, TypeHttpRessourceInternet& AGenre) {
  ANumero = 0;
  AGenre = RessourceInternetAucune;
  TypeHttpRessourceInternet genre{};
  if (!TJSONUtilitaire::GetEnumeration(AJSON, "G", RessourceInternetGroupe, genre)) return false;
  TXmlUtilitaireXi* xi = Convertisseur(genre);
  uint32_t numero = 0;
  if (!xi || !xi->GetNumeroJSON(AJSON, numero) || !Resoudre(genre, numero)) return false;
  ANumero = numero;
  AGenre = genre;
  return true;
}

bool TXmlDonnee::GetNumeroEtGenre(std::string_view ANom, TNoeudXml ANoeud, uint32_t& ANumero,
                                  TypeHttpRessourceInternet& AGenre) {
  ANumero = 0;
  AGenre = RessourceInternetAucune;
  uint32_t g = 0;
  if (!TXmlUtilitaire::GetCardinalAttribut(g, ANoeud, ANom, "G") || g > RessourceInternetGroupe) return false;
  const auto genre = static_cast<TypeHttpRessourceInternet>(g);
  TXmlUtilitaireXi* xi = Convertisseur(genre);
  uint32_t numero = 0;
  if (!xi || !xi->GetNumeroNoeud(ANoeud, ANom, numero) || !Resoudre(genre, numero)) return false;
  ANumero = numero;
  AGenre = genre;
  return true;
}

TJSONPtr TXmlDonnee::ArticleToJSON(uint32_t ANumero, TypeHttpRessourceInternet AGenre, bool AvecLibelle,
                                   int32_t APosition) {
  TXmlUtilitaireXi* xi = Convertisseur(AGenre);
  return xi ? xi->ArticleToJSON(ANumero, {}, AvecLibelle, APosition, AGenre) : nullptr;
}

bool TXmlDonnee::AjouterArticleJSON(TJSON* AJSON, std::string_view ANom, uint32_t ANumero,
                                    TypeHttpRessourceInternet AGenre, bool AvecLibelle) {
  TJSONPtr reference = ArticleToJSON(ANumero, AGenre, AvecLibelle);
  if (!reference) return false;
  return TJSONUtilitaire::AjouterObjet(AJSON, ANom, std::move(reference)) != nullptr;
}

}  // namespace korvo
