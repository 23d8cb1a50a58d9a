#include "planning/schema/TableZK_Etablissements.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/ListeChamps.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

KORVO_RS(Type_OrigineConstruction, NouvelleBase, "NouvelleBase");
KORVO_RS(Type_OrigineConstruction, Autre, "Autre");
KORVO_RS(TableZK_Etablissement, Principal, "Principal");
KORVO_RS(TableZK_Etablissement, Secondaire, "Secondaire");
KORVO_RS(TableZK_Etablissement, NomParDefaut, "Nouvel établissement");
KORVO_RS(TableZK_PanneauLumineux, Date, "Date");
KORVO_RS(TableZK_PanneauLumineux, Heure, "Heure");

void LibelleOrigineConstruction(uint8_t AOrigine, std::string& ATexte) {
  if (AOrigine == OC_NouvelleBase) ATexte = LireChaine(Type_OrigineConstruction_RS_NouvelleBase);
  if (AOrigine == OC_AUTRE) ATexte = LireChaine(Type_OrigineConstruction_RS_Autre);
}

void LibelleRangEtablissement(uint32_t ARang, std::string& ATexte) {
  if (ARang == 0) ATexte = LireChaine(TableZK_Etablissement_RS_Principal);
  if (ARang == 1) ATexte = LireChaine(TableZK_Etablissement_RS_Secondaire);
}

// ---- Kinds of establishment ----

TXiGenreEtablissement::TXiGenreEtablissement() = default;
TXiGenreEtablissement::~TXiGenreEtablissement() = default;

void TXiGenreEtablissement::ApresConstruction() {
  TXiClientServeur<TypeGenreEtablissement>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

bool TXiGenreEtablissement::EstSupprimable(uint32_t ANumero) { return !EstReference(ANumero); }

// ---- Establishments ----

TXiEtablissement_Base::TXiEtablissement_Base(TXiGenreEtablissement* AXiGenreEtablissement)
    : XiGenreEtablissement(AXiGenreEtablissement) {}

TXiEtablissement::~TXiEtablissement() = default;

void TXiEtablissement_Base::ApresConstruction() {
  TXiClientServeur<TypeEtablissement>::ApresConstruction();
  IndexRang = CreerIndex({"RangEtablissement"}, false);
  IndexNumeroRNE = CreerIndex({"NumeroRNE"}, true);
  IndexGenre = CreerIndex({"NumeroGenreEtablissement"}, false);
}

void TXiEtablissement_Base::DeclarerReferencements() {
  TXiClientServeur<TypeEtablissement>::DeclarerReferencements();
  DeclarerReference("NumeroGenreEtablissement", XiGenreEtablissement, true);
}

void TXiEtablissement::InitialiserArticle(TypeEtablissement& article) {
  TXiEtablissement_Base::InitialiserArticle(article);
  article.RangEtablissement = 0;
  article.Nom = NomParDefaut();
  article.NumeroGenreEtablissement = 0;
  article.Sensible = false;
  article.OrigineConstruction = OC_NouvelleBase;
}

bool TXiEtablissement::EstSupprimable(uint32_t ANumero) {
  return ANumero != NumeroEtablissementPrincipal || NumeroEtablissementPrincipal == 0;
}

void TXiEtablissement::Vider() {
  TXiEtablissement_Base::Vider();
  NumeroEtablissementPrincipal = 0;
}

std::vector<uint32_t> TXiEtablissement::ChercherParNumeroGenreEtablissement(uint32_t AGenre) {
  return NumerosParChamp(IndexGenre, &TypeEtablissement::NumeroGenreEtablissement, AGenre);
}

std::string TXiEtablissement::NomParDefaut() { return LireChaine(TableZK_Etablissement_RS_NomParDefaut); }

// ---- Display panels ----

TXiPanneauLumineux_Base::TXiPanneauLumineux_Base(TParametresTemps* AParametresTemps,
                                                 TXiCopieUtilisateur* AXiCopieUtilisateur)
    : ParametresTemps(AParametresTemps), XiCopieUtilisateur(AXiCopieUtilisateur) {}

TXiPanneauLumineux::~TXiPanneauLumineux() = default;

void TXiPanneauLumineux_Base::ApresConstruction() {
  TXiClientServeur<TypePanneauLumineux>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiPanneauLumineux_Base::DeclarerReferencements() {
  TXiClientServeur<TypePanneauLumineux>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiPanneauLumineux::InitialiserArticle(TypePanneauLumineux& article) {
  TXiPanneauLumineux_Base::InitialiserArticle(article);
  article.NombreHeureAffiche = ParametresTemps ? 3 * ParametresTemps->PlacesParHeure() : 0;
  article.IntervalleDefilement = 120;
  article.NaturedesCours = static_cast<TypeEnsembleNatureCours>(1u << nc_Cours);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
  article.NomEtablissement.clear();
  article.NomPage = "<<" + LireChaine(TableZK_PanneauLumineux_RS_Date) + ">> <<" +
                    LireChaine(TableZK_PanneauLumineux_RS_Heure) + ">>";
  article.Theme = Souris;
  article.JeuxPolice = jcp_TexteClairFondFonce;
  article.CoefPolice = 100;
  article.EstPublie = true;
  article.MemoAffiche = false;
}

// ---- Information shown by a panel ----

TXiInfoAfficheePanneauLumineux_Base::TXiInfoAfficheePanneauLumineux_Base(TXiPanneauLumineux* AXiPanneauLumineux)
    : XiPanneauLumineux(AXiPanneauLumineux) {}

TXiInfoAfficheePanneauLumineux::~TXiInfoAfficheePanneauLumineux() = default;

void TXiInfoAfficheePanneauLumineux_Base::ApresConstruction() {
  TXiClientServeur<TypeInfoAfficheePanneauLumineux>::ApresConstruction();
  IndexPanneauGenre = CreerIndex({"NumeroPanneauLumineux", "GenreAffiche"}, true);
  IndexPanneauOrdres = CreerIndex({"NumeroPanneauLumineux", "OrdreNiveau1", "OrdreNiveau2"}, true);
}

void TXiInfoAfficheePanneauLumineux_Base::DeclarerReferencements() {
  TXiClientServeur<TypeInfoAfficheePanneauLumineux>::DeclarerReferencements();
  DeclarerReference("NumeroPanneauLumineux", XiPanneauLumineux, false);
}

uint32_t TXiInfoAfficheePanneauLumineux::ChercherNumero(uint32_t APanneau, TypeGenreAffichePanneau AGenre) {
  TypeInfoAfficheePanneauLumineux cle;
  cle.NumeroPanneauLumineux = APanneau;
  cle.GenreAffiche = AGenre;
  return IndexPanneauGenre->ChercherPremier(cle);
}

std::vector<uint32_t> TXiInfoAfficheePanneauLumineux::ChercherParNumeroPanneauLumineux(uint32_t APanneau) {
  return NumerosParChamp(IndexPanneauOrdres, &TypeInfoAfficheePanneauLumineux::NumeroPanneauLumineux, APanneau);
}

std::vector<uint32_t> TXiInfoAfficheePanneauLumineux::ChercherParPanneauEtOrdreNiveau1(uint32_t APanneau,
                                                                                       int32_t AOrdreNiveau1) {
  TypeInfoAfficheePanneauLumineux cle;
  cle.NumeroPanneauLumineux = APanneau;
  cle.OrdreNiveau1 = AOrdreNiveau1;
  return IndexPanneauOrdres->ChercherNumeros(cle, 2).Items();
}

// ---- Resources shown by a panel ----

TXiRelationPanneauLumineuxRessource_Base::TXiRelationPanneauLumineuxRessource_Base(
    TXiPanneauLumineux* AXiPanneauLumineux, TXiRessource* AXiRessource)
    : XiPanneauLumineux(AXiPanneauLumineux), XiRessource(AXiRessource) {}

TXiRelationPanneauLumineuxRessource::~TXiRelationPanneauLumineuxRessource() = default;

void TXiRelationPanneauLumineuxRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationPanneauLumineuxRessource>::ApresConstruction();
  IndexPanneauRessource = CreerIndex({"NumeroPanneauLumineux", "NumeroRessource"}, true);
  IndexRessource = CreerIndex({"NumeroRessource"}, false);
}

void TXiRelationPanneauLumineuxRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationPanneauLumineuxRessource>::DeclarerReferencements();
  DeclarerReference("NumeroPanneauLumineux", XiPanneauLumineux, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

uint32_t TXiRelationPanneauLumineuxRessource::ChercherNumero(uint32_t APanneau, uint32_t ARessource) {
  TypeRelationPanneauLumineuxRessource cle;
  cle.NumeroPanneauLumineux = APanneau;
  cle.NumeroRessource = ARessource;
  return IndexPanneauRessource->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationPanneauLumineuxRessource::ChercherParNumeroPanneauLumineux(uint32_t APanneau) {
  return NumerosParChamp(IndexPanneauRessource, &TypeRelationPanneauLumineuxRessource::NumeroPanneauLumineux, APanneau);
}

}  // namespace korvo
