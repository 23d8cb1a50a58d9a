#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"

#include <cmath>
#include <tuple>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"

namespace korvo {

const std::map<uint32_t, std::string>& DelaisVerrouillage() {
  static const std::map<uint32_t, std::string> delais = {{180, "3 min"},   {300, "5 min"},   {600, "10 min"},
                                                         {1200, "20 min"}, {1800, "30 min"}, {3600, "60 min"}};
  return delais;
}

std::string TexteDecompte(bool verrouille, bool decompteActif, TDateTime heureVerrouillage, TDateTime maintenant) {
  if (verrouille || !decompteActif) return "off";
  const double reste = std::max(0.0, heureVerrouillage - maintenant);
  const int64_t secondes = std::llround(reste * SecondesParJour);
  if (reste < 1.0 / HeuresParJour)
    return Format("%.2d'%.2d''", {static_cast<int32_t>(secondes / 60), static_cast<int32_t>(secondes % 60)});
  const int64_t minutes = secondes / 60;
  return Format("%.2d:%.2d", {static_cast<int32_t>((minutes / 60) % 24), static_cast<int32_t>(minutes % 60)});
}

TVerrouillageAdmin::TVerrouillageAdmin(TGestionnaireInvocateursMultiples& gestionnaire,
                                       TRef<IControleurActiviteUtilisateur> controleur,
                                       IPersistanceParametresApplicatif* parametres, IMinuterieDemarrage* minuterie,
                                       TControleurActiviteUtilisateur::THorloge horloge, bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FGestionnaire(gestionnaire),
      FControleur(std::move(controleur)),
      FHorloge(horloge ? horloge : TControleurActiviteUtilisateur::THorloge(&Maintenant)) {
  if (!FControleur)
    FControleur = TRef<IControleurActiviteUtilisateur>(CreerRef<TControleurActiviteUtilisateurVerrouillageIU>(
        gestionnaire, parametres, 0, minuterie, std::move(horloge)));
  InvocateurEvenement<TNotificationVerrouillageIU>(FGestionnaire)
      ->Ajouter(TMethode<TGestionnaireEvenement<TNotificationVerrouillageIU>>(
          this, &TVerrouillageAdmin::SurNotificationVerrouillage));
}

TVerrouillageAdmin::~TVerrouillageAdmin() {
  InvocateurEvenement<TNotificationVerrouillageIU>(FGestionnaire)
      ->Enlever(TMethode<TGestionnaireEvenement<TNotificationVerrouillageIU>>(
          this, &TVerrouillageAdmin::SurNotificationVerrouillage));
}

void TVerrouillageAdmin::SetVerrouille(bool verrouille) {
  if (verrouille == FVerrouille) return;
  FVerrouille = verrouille;
  try {
    if (verrouille)
      FControleur->Arreter();
    else
      FControleur->Demarrer();
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", "Verrouillage de l'administration");
  }
  InvocateurEvenement<TNotificationChangementVerrouillageIU>(FGestionnaire)->Invoquer({this, verrouille});
}

bool TVerrouillageAdmin::SetDelai(uint32_t secondes) {
  FControleur->SetDelai(secondes);
  // The countdown counts the new delay from now.
  FControleur->Arreter();
  return FControleur->Demarrer();
}

void TVerrouillageAdmin::ControlerDecompte(bool actif) {
  if (actif)
    FControleur->Demarrer();
  else
    FControleur->Arreter();
}

std::vector<TElementMenuDelai> TVerrouillageAdmin::ElementsMenuDelais() {
  std::vector<TElementMenuDelai> elements;
  const uint32_t courant = GetDelai();
  for (const auto& [delai, libelle] : DelaisVerrouillage()) elements.push_back({libelle, delai, delai == courant});
  return elements;
}

bool TVerrouillageAdmin::ChoisirDelai(uint32_t secondes) {
  if (secondes == GetDelai()) return false;
  std::ignore = SetDelai(secondes);
  return true;
}

std::string TVerrouillageAdmin::TexteDecompteCourant() {
  return TexteDecompte(FVerrouille, FControleur->EstActif(), FControleur->GetHeureVerrouillage(), FHorloge());
}

std::string TVerrouillageAdmin::ImageBouton() const {
  return FVerrouille ? "VerrouillerApplicationDeverrouiller" : "VerrouillerApplication";
}

std::string TVerrouillageAdmin::BulleBouton() const {
  return LireChaine(FVerrouille ? VerrouillageAdmin_RS_Deverrouiller : VerrouillageAdmin_RS_Verrouiller) + "\n" +
         LireChaine(VerrouillageAdmin_RS_ParametrerDelai);
}

void TVerrouillageAdmin::SurNotificationVerrouillage(const TNotificationVerrouillageIU&) {
  TRef<IGestionTraitementDiffere> gestion = GetGestionTraitementDiffere();
  TRef<ITraitementDiffere> traitement(
      CreerRef<TTraitementVerrouillageDiffere>(TRef<IVerrouillageAdministrationAuthentification>(this)));
  // Without deferred processing (a program that has none) the lock closes at once.
  if (!gestion || !gestion->Ajouter(traitement)) SetVerrouille(true);
}

bool TTraitementVerrouillageDiffere::ExecuterTraitement() {
  FVerrouillage->SetVerrouille(true);
  return true;
}

}  // namespace korvo
