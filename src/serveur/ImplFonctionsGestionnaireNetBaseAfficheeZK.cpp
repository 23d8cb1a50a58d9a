#include "serveur/ImplFonctionsGestionnaireNetBaseAfficheeZK.h"

#include <filesystem>

#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ServicesReplacementCoursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/AuxGestionnaireNetBaseAfficheeServeur.h"
#include "serveur/SupParametrageCreationBase.h"

namespace korvo {

namespace fs = std::filesystem;

TFonctionNBAConvertirGrilleHoraire::TFonctionNBAConvertirGrilleHoraire(TGestionnaireNetBaseAffichee* gestionnaire,
                                                                       IInformationApplication* information,
                                                                       ILireBase* lire, IIHMGestionFichier* ihm,
                                                                       IGestionParametresCreationBase* parametres,
                                                                       IListeNetBases* liste)
    : TObjetInterfacable(true),
      FGestionnaire(gestionnaire),
      FIHMGestionFichier(ihm),
      FListeNetBases(liste),
      FParametres(parametres),
      FLireBase(lire),
      FListeFormatterClass(ListeFormatterClassDe(liste)),
      FInformationApplication(information) {}

void TFonctionNBAConvertirGrilleHoraire::LibererRang() {
  if (FListeNetBases) FListeNetBases->LibererNetBaseDuRang(FGestionnaire->Rang());
}

bool TFonctionNBAConvertirGrilleHoraire::MettreAuFormatCourant(std::string& fichier, bool& versionChangee) {
  versionChangee = false;
  try {
    TypeVersion version;
    int32_t code = 0;
    TypeClasseNetFormatter classe = nullptr;
    const TypeVersion application = VersionApplication(FInformationApplication.get(), nullptr);
    if (FListeFormatterClass->LireVersionFichier(fichier, version, code, classe) != kVersionLue ||
        version.NomApplication != application.NomApplication || TypeVersion::Comparer(version, application) == 0)
      return true;
    TRef<IProgression> progression;
    if (FIHMGestionFichier) progression = FIHMGestionFichier->CreerProgression(fichier, 0);
    LibererRang();
    TNetBase* base = FListeNetBases->CreerNetBaseAuRang(FGestionnaire->Rang());
    bool reussi = base && FLireBase->Lire(base, fichier, 0, {}, progression.get()) && FGestionnaire->Enregistrer();
    if (reussi) {
      fichier = FGestionnaire->NetBase()->GetChemin();
      versionChangee = TypeVersion::Comparer(TypeVersion::Create(version, 2), TypeVersion::Create(application, 2)) != 0;
    }
    FGestionnaire->FermerBaseElementaire();
    return reussi;
  } catch (const std::exception& e) {
    if (FIHMGestionFichier) FIHMGestionFichier->TraiterException(e);
    LibererRang();
    return false;
  }
}

bool TFonctionNBAConvertirGrilleHoraire::Executer() {
  if (!FGestionnaire || !FListeNetBases || !FParametres || !FLireBase) return false;
  TRef<IInterface> objet = FParametres->CreerParametres();
  auto* parametres = dynamic_cast<TSupParametrageCreationBase*>(Supports<IParametrageCreationBase>(objet.get()).get());
  if (!parametres) throw Exception(LireChaine(GestionnaireNetBaseAffichee_RS_InterfaceParametrageCreation));
  parametres->ModeConversion = true;
  std::string propose;
  if (TNetBase* affichee = FGestionnaire->NetBase()) {
    parametres->RemplirDepuisBase(affichee);
    propose = affichee->GetChemin();
  }
  if (!FGestionnaire->FermerBaseAvecConfirmation(false)) return false;

  TypeDialogueFichier dialogue;
  dialogue.Nom = propose;
  dialogue.Filtre = FiltreFichiersBase(kExtensionBase);
  dialogue.DossierInitial = propose.empty() ? std::string() : fs::path(propose).parent_path().string();
  if (!FIHMGestionFichier || !FIHMGestionFichier->ChoisirFichier(dialogue)) return false;
  std::string fichier = dialogue.Nom;

  bool versionChangee = false;
  if (!MettreAuFormatCourant(fichier, versionChangee)) return false;
  if (!FParametres->EditerParametres(objet.get())) return false;

  TRef<IProgression> progression;
  if (FIHMGestionFichier) progression = FIHMGestionFichier->CreerProgression(fichier, 0);
  bool enregistree = false;
  LibererRang();
  TNetBase* base = FListeNetBases->CreerNetBaseAuRang(FGestionnaire->Rang());
  auto* netBaseZK = dynamic_cast<TNetBaseZK*>(base);
  TBaseXiZK* xi = netBaseZK ? netBaseZK->GetBaseXiZK() : nullptr;
  if (!xi) {
    LibererRang();
    return false;
  }
  // The re-placement at the end of the reading goes through the evaluator and the base's course service.
  const TRef<TServicesReplacementCoursZK> services = CreerRef<TServicesReplacementCoursZK>(*xi);
  try {
    auto* conversion = korvo::Creer<TGestionConversionGrilleHoraire>(
                           base->InvocateurEvenementNetBase(), parametres->JoursOuvres, parametres->HeuresParJour,
                           parametres->HeuresParJour * parametres->PlacesParHeure, xi)
                           .release();
    InscrireConversionGrilleHoraire(*xi, std::unique_ptr<TConversionGrilleHoraire>(conversion));
    conversion->SetServices(services.get());
    // The file is in the current format by now: the reading asks for no save-as of its own.
    if (FLireBase->Lire(base, fichier, OLB_NePasEnregistrerSous, {}, progression.get())) {
      if (versionChangee) {
        enregistree = FGestionnaire->Enregistrer();
      } else if (IEnregistrerSous* enregistrerSous = FGestionnaire->GetEnregistrerSous()) {
        enregistree = enregistrerSous->EnregistrerSous(base, {}, false, {}, progression.get(),
                                                       fs::path(fichier).parent_path().string());
      }
    }
  } catch (const std::exception& e) {
    if (FIHMGestionFichier) FIHMGestionFichier->TraiterException(e);
  }
  // The converter leaves the base whatever happened; it is freed with the taken-back object.
  if (TNetBase* lue = FListeNetBases->NetBaseDuRang(FGestionnaire->Rang()); lue == base)
    (void)RetirerConversionGrilleHoraire(*xi);
  if (!enregistree) FGestionnaire->FermerBaseElementaire();
  return enregistree;
}

bool ConvertirGrilleHoraireBaseAffichee(IIHMGestionFichier* ihm) {
  TRef<IInstanciateurGestionNetBaseAffichee> instanciateur = GetInstanciateurGestionNetBaseAffichee();
  if (!instanciateur) return false;
  std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = instanciateur->CreerGestionnaire(0, ihm);
  TRef<IFonctionNBAConvertirGrilleHoraire> fonction = gestionnaire->Fonction<IFonctionNBAConvertirGrilleHoraire>();
  return fonction && fonction->Executer();
}

}  // namespace korvo
