#include "ServeurGraphique/Ecrans/SupServeurs.h"

#include <QtGui/QCursor>

#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"
#include "ServeurGraphique/Ecrans/ReglesSupServeurs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "serveur/I_AdminGestionArchivageSauvegarde.h"
#include "serveur/I_InfosBasePublieeServeur.h"
#include "serveur/I_ParametresConnexionServiceNTClient.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {

namespace {

bool PlanningExiste(uint32_t AServeurDonnees) {
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  TypeServeurDonnees serveur;
  return serveurs && AServeurDonnees != 0 && serveurs->LireSiExiste(AServeurDonnees, serveur);
}

void Afficher(const std::string& ATexte, const std::string& ATitre) {
  AfficherMessageSimple(true, ATexte, ATitre, GenreMessageInformation, BoutonFermer);
}

TEtatServiceServeur EtatServiceServeur() {
  TEtatServiceServeur etat;
  if (TRef<IInfosBasePublieeServeur> infos = GetInfosBasePublieeServeur()) {
    etat.BaseChargee = infos->GetChargee();
    etat.FichierBase = infos->GetNomBase();
  }
  if (TRef<IAdminGestionArchivageSauvegarde> plans = GetAdminGestionArchivageSauvegarde(); plans && etat.BaseChargee) {
    const TypeParametresSauvegarde s = plans->GetParametresSauvegarde();
    etat.SauvegardeActive = s.SauvegardeActive;
    etat.RepertoireSauvegarde = s.RepertoireSauvegarde;
    const TypeParametresArchivage a = plans->GetParametresArchivage();
    etat.ArchivageActif = a.ArchivageActif;
    etat.RepertoireArchivage = a.RepertoireArchivage;
  }
  return etat;
}

}  // namespace

void CreerRaccourciServeur(uint32_t AServeurDonnees) {
  if (!PlanningExiste(AServeurDonnees)) return;
  int32_t reponse = RaccourciEchec;
  try {
    reponse = GetApplicationZK().CreerRaccourciBureau(static_cast<int32_t>(AServeurDonnees));
  } catch (...) {
    JournaliserExceptionCourante("Application", LireChaine(SupServeurs_RS_RaccourciErreur));
    reponse = RaccourciErreur;
  }
  const TMessageSupServeurs m = MessageRaccourci(reponse);
  Afficher(m.Texte, m.Titre);
}

bool EnregistrerServiceWindowsServeur(uint32_t AServeurDonnees) {
  if (!PlanningExiste(AServeurDonnees)) return false;
  const std::string refus = RefusServiceServeur(EtatServiceServeur());
  if (!refus.empty()) {
    Afficher(refus, LireChaine(SupServeurs_RS_TitreServiceImpossible));
    return false;
  }
  // The service logs in alone with the data server's own credential (the first pair).
  TRef<IInformationsMachineAEtats> machine = GetInformationsMachineAEtats();
  TRef<IParametresConnexionServiceNTClient> connexion = GetParametresConnexionServiceNTClient();
  if (machine && connexion) {
    connexion->SetLogin(machine->GetLogin1());
    connexion->SetMotDePasse(machine->GetMotDePasse1());
  }
  TRef<IInformationApplication> application = GetInformationApplication();
  CreerServiceWindows(GetParametresServicesNT().get(), application ? application->GetNomApplication() : std::string(),
                      false);
  return true;
}

uint32_t CreerPublicationServeurSecondaire(uint32_t AServeurDonnees, TypeGenreServeurSecondaire AGenre) {
  try {
    TXiServeurSecondaire* publications = GetXiServeurSecondaire();
    const std::string nom = NomPublicationLibre(NomPublicationParDefaut(AGenre), [&](const std::string& ANom) {
      return publications && publications->NumeroDeNom(AServeurDonnees, AGenre, ANom) != 0;
    });
    TRef<IServiceServeurSecondaire> service = GetServiceServeurSecondaire();
    if (!service) throw Exception("aucun service de publication");
    uint32_t numero = 0;
    service->Creer(AServeurDonnees, AGenre, nom, RacinePublication(AGenre), numero);
    return numero;
  } catch (...) {
    JournaliserExceptionCourante("Application", EchecCreationPublication(AGenre));
    Afficher(EchecCreationPublication(AGenre), LireChaine(SupServeurs_RS_TitreCreationImpossible));
    return 0;
  }
}

bool PointDansMarqueDeploiement(const TVeskStringList* AGrille, int32_t ACol, int32_t ARow, int32_t ANiveau) {
  if (!AGrille) return false;
  const QRect r = AGrille->RectangleCelluleEcran(ACol, ARow);
  const TZoneMarque zone = ZoneMarqueDeploiement(r.left(), r.top(), r.width(), r.height(), ANiveau);
  const QPoint p = QCursor::pos();
  return zone.Contient(p.x(), p.y());
}

}  // namespace korvo
