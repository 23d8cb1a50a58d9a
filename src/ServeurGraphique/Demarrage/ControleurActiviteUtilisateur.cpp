#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"

#include <chrono>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

TControleurActiviteUtilisateur* gCourant = nullptr;
int16_t gDernierX = 0;
int16_t gDernierY = 0;

}  // namespace

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* parametres,
                                                               uint32_t delai, IMinuterieDemarrage* minuterie,
                                                               THorloge horloge, bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FParametres(parametres),
      FHorloge(horloge ? std::move(horloge) : THorloge(&Maintenant)) {
  plateforme::VerifierThreadPrincipal();
  if (gCourant) throw Exception("Un seul contrôleur d'activité à la fois");
  if (minuterie) {
    FMinuterie = minuterie;
  } else {
    FMinuterieBoucle = std::make_unique<TMinuterieBoucle>();
    FMinuterie = FMinuterieBoucle.get();
  }
  gCourant = this;
  FHeureVerrouillage = FHorloge();
  if (delai) FDelai = delai;
  if (FParametres) {
    TNoeudXml section;
    int32_t version = 0;
    bool depuisModele = false;
    int32_t lu = 0;
    if (FParametres->LireSectionParametres(ElementControleurActivite, section, version, depuisModele) &&
        EssayerChaineEnEntier(LireTexteNoeudParDefaut(section, ElementDelaiActivite, ""), lu) && lu >= 0)
      FDelai = static_cast<uint32_t>(lu);
  }
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() {
  Arreter();
  if (gCourant == this) gCourant = nullptr;
}

TControleurActiviteUtilisateur* TControleurActiviteUtilisateur::Courant() { return gCourant; }

void TControleurActiviteUtilisateur::Arreter() {
  if (FIdMinuterie) FMinuterie->Annuler(std::exchange(FIdMinuterie, 0));
}

bool TControleurActiviteUtilisateur::Demarrer() {
  if (FDelai == 0) {
    Arreter();
    return false;
  }
  if (!FIdMinuterie) RelancerDecompte();
  return true;
}

void TControleurActiviteUtilisateur::SetDelai(uint32_t secondes) {
  FDelai = secondes;
  Sauver();
}

void TControleurActiviteUtilisateur::RelancerDecompte() {
  Arreter();
  FIdMinuterie = FMinuterie->Programmer(std::chrono::milliseconds(uint64_t{FDelai} * 1000), [this] { SurMinuterie(); });
  FHeureVerrouillage = FHorloge() + static_cast<double>(FDelai) / SecondesParJour;
}

void TControleurActiviteUtilisateur::SurMinuterie() {
  try {
    SurInactivite();
  } catch (...) {
    Arreter();
    throw;
  }
  Arreter();
}

void TControleurActiviteUtilisateur::Sauver() {
  if (!FParametres) return;
  TNoeudXml section;
  FParametres->EcrireSectionParametres(ElementControleurActivite, 0, section, true);
  AjouterNoeudTexte(section, ElementDelaiActivite, std::to_string(FDelai));
  if (!FParametres->EnregistrerParametres())
    JournaliserEchec("Application", "Délai de verrouillage", "le fichier des paramètres n'a pas été enregistré",
                     TGraviteEchec::Avertissement);
}

void TControleurActiviteUtilisateur::SignalerMessage(uint32_t message, int16_t x, int16_t y, bool applicationActive) {
  TControleurActiviteUtilisateur* courant = gCourant;
  if (!courant || !courant->EstActif()) return;
  if (message >= kMessageClavierPremier && message <= kMessageClavierDernier) {
    courant->RelancerDecompte();
  } else if (message >= kMessageSourisPremier && message <= kMessageSourisDernier) {
    if (message == kMessageMouvementSouris) {
      if (!applicationActive || (x == gDernierX && y == gDernierY)) return;
      gDernierX = x;
      gDernierY = y;
    }
    courant->RelancerDecompte();
  }
}

TControleurActiviteUtilisateurVerrouillageIU::TControleurActiviteUtilisateurVerrouillageIU(
    TGestionnaireInvocateursMultiples& gestionnaire, IPersistanceParametresApplicatif* parametres, uint32_t delai,
    IMinuterieDemarrage* minuterie, THorloge horloge)
    : TControleurActiviteUtilisateur(parametres, delai, minuterie, std::move(horloge)), FGestionnaire(gestionnaire) {}

void TControleurActiviteUtilisateurVerrouillageIU::SurInactivite() {
  InvocateurEvenement<TNotificationVerrouillageIU>(FGestionnaire)->Invoquer({this});
}

}  // namespace korvo
