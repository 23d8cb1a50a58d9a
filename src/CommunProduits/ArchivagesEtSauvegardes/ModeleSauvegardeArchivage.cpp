#include "CommunProduits/ArchivagesEtSauvegardes/ModeleSauvegardeArchivage.h"

#include <charconv>
#include <cmath>

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"

namespace korvo {

namespace {

std::string Texte(TNoeudXml AParent, const char* ANom) {
  TNoeudXml noeud = SelectionnerNoeud(AParent, ANom);
  return noeud ? LireTexteNoeud(noeud) : std::string();
}

// True only for "true" in any case.
bool Booleen(TNoeudXml AParent, const char* ANom) {
  const std::string t = Texte(AParent, ANom);
  if (t.size() != 4) return false;
  static constexpr char vrai[] = "true";
  for (size_t i = 0; i < 4; ++i)
    if ((t[i] | 0x20) != vrai[i]) return false;
  return true;
}

// A decimal integer; 0 for anything else.
int32_t Entier(TNoeudXml AParent, const char* ANom) {
  const std::string t = Texte(AParent, ANom);
  int32_t valeur = 0;
  const char* debut = t.data();
  if (!t.empty() && t[0] == '+') ++debut;
  const auto [fin, ec] = std::from_chars(debut, t.data() + t.size(), valeur);
  return ec == std::errc() && fin == t.data() + t.size() && debut != fin ? valeur : 0;
}

// Whole minutes; a time held a hair under its minute (08:30 is 509.99999... minutes) keeps that minute.
std::string EnMinutes(double AJours) {
  const double minutes = AJours * MinutesParJour;
  return std::to_string(static_cast<int64_t>(std::trunc(minutes + (minutes < 0 ? -1e-6 : 1e-6))));
}

}  // namespace

TModeleSauvegardeArchivage::TModeleSauvegardeArchivage(IPersistanceParametresApplicatif* AParametres,
                                                       IGestionnaireRepertoire* ARepertoires)
    : TObjetInterfacable(true), FParametres(AParametres), FRepertoires(ARepertoires) {
  Lire();
}

void TModeleSauvegardeArchivage::Lire() {
  if (!FParametres) return;
  TNoeudXml racine = FParametres->Racine();
  if (!racine) return;
  TNoeudXml element = SelectionnerNoeud(racine, Element);
  if (!element) return;
  FModeleActif = Booleen(element, "MODELEACTIF");
  if (TNoeudXml sauvegarde = SelectionnerNoeud(element, "SAUVEGARDE")) {
    FPointInitial = TDateTime(Entier(sauvegarde, "POINTINITIAL") / static_cast<double>(MinutesParJour));
    FFrequence = Entier(sauvegarde, "FREQUENCE");
  }
  if (TNoeudXml archivage = SelectionnerNoeud(element, "ARCHIVAGE")) {
    FHeureArchivage = TDateTime(Entier(archivage, "HEURE") / static_cast<double>(MinutesParJour));
    FNombreArchivages = Entier(archivage, "NOMBREARCHIVAGES");
    FAvecPhoto = Booleen(archivage, "AVECPHOTO");
    FAvecLettreType = Booleen(archivage, "AVECLETTRETYPE");
    FAvecDocJoint = Booleen(archivage, "AVECDOCJOINT");
  }
}

void TModeleSauvegardeArchivage::Ecrire() {
  if (!FParametres) return;
  TNoeudXml element;
  FParametres->EcrireSectionParametres(Element, 1, element, true);
  AjouterNoeudTexte(element, "MODELEACTIF", FModeleActif ? "true" : "false");
  TNoeudXml sauvegarde = AjouterNoeudTexte(element, "SAUVEGARDE", "");
  AjouterNoeudTexte(sauvegarde, "FREQUENCE", std::to_string(FFrequence));
  AjouterNoeudTexte(sauvegarde, "POINTINITIAL", EnMinutes(FPointInitial.Valeur()));
  TNoeudXml archivage = AjouterNoeudTexte(element, "ARCHIVAGE", "");
  AjouterNoeudTexte(archivage, "HEURE", EnMinutes(FHeureArchivage.Valeur()));
  AjouterNoeudTexte(archivage, "NOMBREARCHIVAGES", std::to_string(FNombreArchivages));
  AjouterNoeudTexte(archivage, "AVECPHOTO", FAvecPhoto ? "true" : "false");
  AjouterNoeudTexte(archivage, "AVECLETTRETYPE", FAvecLettreType ? "true" : "false");
  AjouterNoeudTexte(archivage, "AVECDOCJOINT", FAvecDocJoint ? "true" : "false");
  if (FParametres->EnregistrerParametres()) return;
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(LireChaine(ModeleSauvegardeArchivage_RS_Categorie),
                              LireChaine(I_JournalEvenements_RS_PrioriteErreur),
                              LireChaine(ModeleSauvegardeArchivage_RS_EchecEnregistrement), "", 1);
}

std::string TModeleSauvegardeArchivage::Repertoire(const char* ACle) {
  return FRepertoires ? FRepertoires->GetRepertoire(ACle) : std::string();
}

void TModeleSauvegardeArchivage::SetModeleActif(bool AActif) {
  FModeleActif = AActif;
  Ecrire();
}

void TModeleSauvegardeArchivage::SetParametresArchivage(const std::string& ARepertoire, int32_t ANombreArchivages,
                                                        TDateTime AHeure, bool AAvecPhoto, bool AAvecLettreType,
                                                        bool AAvecDocJoint) {
  FHeureArchivage = TDateTime(AHeure.Valeur() - std::trunc(AHeure.Valeur()));
  FAvecPhoto = AAvecPhoto;
  FAvecLettreType = AAvecLettreType;
  FAvecDocJoint = AAvecDocJoint;
  FNombreArchivages = ANombreArchivages;
  if (FRepertoires) FRepertoires->DefinirRepertoire(CleArchivage, CategorieArchivage, false, ARepertoire);
  Ecrire();
}

void TModeleSauvegardeArchivage::SetParametresSauvegarde(int32_t AFrequence, const std::string& ARepertoire,
                                                         TDateTime APointInitial) {
  FFrequence = AFrequence;
  FPointInitial = APointInitial;
  if (FRepertoires) FRepertoires->DefinirRepertoire(CleSauvegarde, CategorieSauvegarde, false, ARepertoire);
  Ecrire();
}

void TModeleSauvegardeArchivage::GetParametresArchivage(TypeParametresArchivage& AParametres,
                                                        std::string& ARepertoire) {
  ARepertoire.clear();
  if (!FModeleActif) return;
  AParametres.ArchivageActif = true;
  AParametres.HeureArchivage = FHeureArchivage;
  AParametres.NombreArchivesMax = FNombreArchivages;
  AParametres.AvecPhoto = FAvecPhoto;
  AParametres.AvecLettreType = FAvecLettreType;
  AParametres.AvecDocJoint = FAvecDocJoint;
  ARepertoire = Repertoire(CleArchivage);
}

void TModeleSauvegardeArchivage::GetParametresSauvegarde(TypeParametresSauvegarde& AParametres,
                                                         TDateTime& APointInitial, std::string& ARepertoire) {
  ARepertoire.clear();
  if (!FModeleActif) return;
  AParametres.SauvegardeActive = true;
  AParametres.FrequenceSauvegarde = FFrequence;
  APointInitial = FPointInitial;
  ARepertoire = Repertoire(CleSauvegarde);
}

}  // namespace korvo
