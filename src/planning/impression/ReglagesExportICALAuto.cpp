#include "planning/impression/ReglagesExportICALAuto.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "CommunProduits/ImportExport/UtilitaireXML.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/entites/ServiceZK_ExportICAL.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

std::string CleReglagesExportICALAuto(TypeGenreRessourceImp AGenre) {
  switch (AGenre) {
    case GroupeImp:
      return "ImpGroupeAutoICal";
    case ClasseImp:
      return "ImpDiplomeAutoIcal";
    case SalleImp:
      return "ImpSalleAutoIcal";
    case EleveImp:
      return "ImpEtudiantAutoIcal";
    default:
      return "ImpEnseignantAutoIcal";
  }
}

bool RepertoireExportICALAdmissible(const std::string& ARepertoire) {
  return !ARepertoire.empty() && EstRepertoireAutoValide(ARepertoire);
}

// ---- The schedule controls ----

TEtatPlanificationICAL EtatDeParametres(const TParametresExportAutoICAL& AParametres) {
  TEtatPlanificationICAL e;
  e.Actif = AParametres.Actif;
  e.Repertoire = AParametres.Repertoire;
  e.Fermeture = AParametres.Frequence == FE_Fermeture;
  e.Enregistrement = AParametres.Frequence == FE_Enregistrement;
  e.HeureFixe = AParametres.Frequence == FE_HeureFixe;
  e.Intervalle = AParametres.Frequence == FE_IntervalleRegulier;
  const int32_t ligne = AParametres.Intervalle - kIntervallePremiereLigne;
  e.LigneIntervalle = ligne >= 0 && ligne <= kIntervalleDerniereLigne - kIntervallePremiereLigne ? ligne : -1;
  e.AvecUID = AParametres.NomFichierAvecUID;
  e.AvecCleUnique = AParametres.NomFichierAvecCleUnique;
  return e;
}

void AppliquerRegleActivation(TEtatPlanificationICAL& AEtat) {
  AEtat.FrequencesActives = AEtat.Actif;
  AEtat.NomsActifs = AEtat.Actif;
  AEtat.HeureActive = AEtat.Actif && AEtat.HeureFixe;
  AEtat.IntervalleActif = AEtat.Actif && AEtat.Intervalle;
  if (!AEtat.AvecUID && !AEtat.AvecCleUnique) AEtat.AvecCleUnique = true;
}

void CompleterApresRemplissage(TEtatPlanificationICAL& AEtat, TParametresExportAutoICAL& AParametres) {
  if (!AEtat.HeureFixe && !AEtat.Intervalle) {
    AEtat.Fermeture = AEtat.Enregistrement = false;
    AEtat.HeureFixe = true;
    AppliquerRegleActivation(AEtat);
    AParametres.Frequence = FE_HeureFixe;
  }
  if (!AEtat.Actif && !AEtat.AvecUID && !AEtat.AvecCleUnique) AEtat.AvecCleUnique = true;
}

void CollecterParametres(const TEtatPlanificationICAL& AEtat, TDateTime AHeure,
                         TParametresExportAutoICAL& AParametres) {
  AParametres.Repertoire = AEtat.Repertoire;
  AParametres.Extension = ".ics";
  AParametres.Actif = AEtat.Actif;
  if (AEtat.Fermeture)
    AParametres.Frequence = FE_Fermeture;
  else if (AEtat.Enregistrement)
    AParametres.Frequence = FE_Enregistrement;
  else if (AEtat.HeureFixe)
    AParametres.Frequence = FE_HeureFixe;
  else if (AEtat.Intervalle)
    AParametres.Frequence = FE_IntervalleRegulier;
  AParametres.Heure = AHeure;
  // A stored interval no row shows (1 hour, for instance) is written back as it was.
  if (AEtat.LigneIntervalle >= 0) AParametres.Intervalle = AEtat.LigneIntervalle + kIntervallePremiereLigne;
  AParametres.NomFichierAvecUID = AEtat.AvecUID;
  AParametres.NomFichierAvecCleUnique = AEtat.AvecCleUnique;
}

TRef<IServiceExportICAL> ServiceExportICALEnCours() {
  TBaseXiZK* base = GetBaseXiZK();
  if (base == nullptr) throw Exception("aucune base de planning en cours");
  return ServiceExportICAL(*base);
}

std::optional<std::string> EcrireParametresExportICAL(const TFournisseurServiceExportICAL& AService,
                                                      TypeGenreRessourceImp AGenre,
                                                      const TParametresExportAutoICAL& AParametres) {
  std::string raison;
  try {
    const TRef<IServiceExportICAL> service = AService ? AService() : ServiceExportICALEnCours();
    if (!service) throw Exception("aucun service des paramètres iCal");
    service->ModifierParametres(AGenre, AParametres.Repertoire, AParametres.NomFichier, AParametres.Extension,
                                AParametres.Actif, AParametres.Frequence, AParametres.Heure, AParametres.Intervalle,
                                AParametres.NomFichierAvecUID, AParametres.NomFichierAvecCleUnique);
    return std::nullopt;
  } catch (const std::exception& e) {
    raison = e.what();
  }
  JournaliserEchec(LireChaine(ReglagesExportICALAuto_RS_Categorie), LireChaine(ReglagesExportICALAuto_RS_Action),
                   raison);
  return Format(ReglagesExportICALAuto_RS_EchecParametres, {raison});
}

TParametresExportAutoICAL ParametresExportICALEnCours(TypeGenreRessourceImp AGenre) {
  const TBaseXiZK* base = GetBaseXiZK();
  if (base != nullptr && base->ParametresExportICAL != nullptr) return base->ParametresExportICAL->GetRec(AGenre);
  return TParametresExportICAL::ValeursParDefaut().Genres[std::min<size_t>(AGenre, NombreGenresRessourceImp - 1)];
}

bool BaseEnCoursGereLesEleves() {
  const TBaseXiZK* base = GetBaseXiZK();
  return base != nullptr && base->ParametresConfiguration != nullptr &&
         base->ParametresConfiguration->GetGestionParEleves();
}

std::string FichierReglagesExportICALEnCours() {
  const TNetBase* base = NetBaseCourante();
  return base != nullptr ? base->CheminParametresExportIcal(true) : std::string();
}

void TesterExportICALAuto(TypeGenreRessourceImp AGenre, const std::string& AFichierReglages) {
  if (TBaseXiZK* base = GetBaseXiZK()) ExporterICALAutomatique(*base, AGenre, FE_HeureFixe, true, AFichierReglages);
}

// ---- The options file ----

bool TReglagesExportICALAuto::Charger() {
  if (FFichier.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(FFichier, ec)) return false;
  try {
    const std::unique_ptr<TDocumentXml> document = TDocumentXml::ChargerFichier(FFichier);
    if (!document || !document->Racine() || document->Racine().Nom() != kRacineReglagesExportICAL) return false;
    FArbre.Vider();
    TSauvegardeurXML::LireXML(FArbre, document->Racine());
    return true;
  } catch (const std::exception& e) {
    IgnorerException(e, "fichier de réglages iCal illisible : les options gardent leurs valeurs");
    return false;
  }
}

TProprietes& TReglagesExportICALAuto::SousArbre(const std::string& ACle) {
  TProprietes* sous = FArbre.Get(ACle, static_cast<TProprietes*>(nullptr));
  if (sous == nullptr) {
    FArbre.Affecter(ACle, TypeValeurProp(std::make_unique<TProprietes>()));
    sous = FArbre.Get(ACle, static_cast<TProprietes*>(nullptr));
  }
  return *sous;
}

void TReglagesExportICALAuto::LireOptions(const std::string& ACle, TOptionsCibleICALZK& AOptions) {
  try {
    AOptions.LireProps(SousArbre(ACle));
  } catch (const EExceptionPropriete& e) {
    IgnorerException(e, "options iCal illisibles : lues jusque-là");
  }
}

void TReglagesExportICALAuto::EcrireOptions(const std::string& ACle, const TOptionsCibleICALZK& AOptions) {
  TProprietes& sous = SousArbre(ACle);
  sous.Vider();
  AOptions.EcrireProps(sous);
}

std::string TReglagesExportICALAuto::Xml() const {
  TDocumentXml document;
  TNoeudXml racine =
      TUtilitaireXML::InitialiserEnteteFichierExport(document, kRacineReglagesExportICAL, "1.0", "UTF-8");
  TSauvegardeurXML::EcrireXML(FArbre, racine);
  return document.Xml();
}

void TReglagesExportICALAuto::Enregistrer() const {
  std::string erreur = "aucun fichier";
  if (!FFichier.empty() && plateforme::RemplacerFichierAtomique(FFichier, Xml(), &erreur)) return;
  throw Exception(Format(ReglagesExportICALAuto_RS_EchecEnregistrement, {FFichier, erreur}));
}

}  // namespace korvo
