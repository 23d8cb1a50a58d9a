// The settings files read at start-up, each written from the input into a folder of the run: byte 0 picks the
// application parameters file ("<program>.xcfg": its sections, versions, the web console's settings, the
// recent-bases list, the server's list of named folders, the inactivity lock's delay and the system service's
// connection block), an option override file ("<set>_POD.xml": options of every kind bound to variables, or one of
// the program's sets bound from their records' descriptions: libraries, shared products, web files, the example set),
// or a configuration model (".mxcfg", as the fallback of missing sections). A malformed file is refused or ignored,
// never crashes, and the lists read keep within their bounds.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Parametres/RecuperateurConfiguration.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"
#include "Librairies/LibrairiesKorvo/Reglages/TestOptionsParametrables.h"
#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"
#include "ServeurGraphique/Demarrage/ImplParametresConnexionServiceNTClient.h"
#include "bases/Bases.h"
#include "bases/GestionnaireRepertoire.h"
#include "http/OptionsWrapperCommunProduitsFichiersInternet.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Dossier() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "fuzz-reglages-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (fs::path(modele) / "communes").c_str(), 1);
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", modele.c_str(), 1);
    return fs::path(modele);
  }();
  return dossier;
}

void Ecrire(const fs::path& chemin, const uint8_t* donnees, size_t taille) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
}

// Options of every kind the program binds.
class TOptionsFuzz : public korvo::TOptionsWrapper {
 public:
  TOptionsFuzz() { FNomOptions = "Options Fuzz"; }
  void BindOptions(korvo::TypeModeLiaison m) override {
    Bind("Entier", Entier, 0, "", m);
    Bind("Cardinal", Cardinal, 0u, "", m);
    Bind("Long", Long, 0, "", m);
    Bind("Reel", Reel, 0.0L, "", m);
    Bind("Date", Date, korvo::TDateTime(), "", m);
    Bind("Fenetre.Texte", Texte, std::string(), "", m);
    Bind("Fenetre.Booleen", Booleen, false, "", m);
    Bind("Arbre", Arbre, korvo::TProprietes(), "", m);
    BindEnum("Couleur", Couleur, 0, "", &InfoCouleur, m);
    BindSet("Jours", Jours, 1, korvo::TypeSetOfByte{}, "", m, &InfoCouleur);
  }
  int32_t Entier = 0;
  uint32_t Cardinal = 0;
  int64_t Long = 0;
  long double Reel = 0;
  korvo::TDateTime Date;
  std::string Texte;
  bool Booleen = false;
  korvo::TProprietes Arbre;
  uint8_t Couleur = 0;
  korvo::TypeSetOfByte Jours;
  korvo::TInfoTypeEnum InfoCouleur{"TCouleur", 0, {"Rouge", "Vert", "Bleu"}};
};

// One override file read by a set; the set's variables are put back to their defaults afterwards.
template <class TOptions>
void LireOptions(TOptions& options, const uint8_t* fichier, size_t longueur) {
  Ecrire(options.FichierSauvegarde(), fichier, longueur);
  options.FromFile();
  options.Initialiser();
  for (int32_t i = 0; i < options.GetNbOptions(); ++i) options.GetStrValeur(i);
}

void LireParametres(korvo::IRecuperateurConfiguration* recuperateur) {
  using namespace korvo;
  TRef<TPersistanceParametresApplicatif> parametres(CreerRef<TPersistanceParametresApplicatif>(
      Dossier().string(), recuperateur, TypeVersion::Create({8, 1}, "ZkServeur"), "ZkServeur.xcfg"));
  for (const char* nom : {"DernieresBasesLues", "Affichage", "ROOT", ""}) {
    TNoeudXml section;
    int32_t version = 0;
    bool depuisModele = false;
    if (parametres->LireSectionParametres(nom, section, version, depuisModele)) section.Texte();
  }
  // The web console's section: its flag and port, whatever their text.
  TRef<TParametresServiceWebAdmin> web(CreerRef<TParametresServiceWebAdmin>(parametres.get()));
  web->GetAdministrable();
  web->GetPortTcp();
  TRef<TGestionDernieresBasesOuvertes> bases(CreerRef<TGestionDernieresBasesOuvertes>(parametres.get(), 20));
  if (bases->GetNbBasesMemorisees() > bases->GetNbMaxBasesMemorisees() || bases->GetNbBasesMemorisees() < 0)
    __builtin_trap();
  for (int32_t i = 0; i < bases->GetNbBasesMemorisees(); ++i) bases->GetBaseMemorisee(i);
  // The named folders, and paths made relative to them and back.
  TRef<TGestionnaireRepertoire> repertoires(CreerRef<TGestionnaireRepertoire>(parametres.get()));
  repertoires->PremierRepertoireCategorie(CategorieAnciennesBasesDeTravail);
  const std::string sauvegarde = repertoires->GetRepertoire(CleRepertoireSauvegarde);
  repertoires->CheminAbsoluVersRelatif(sauvegarde + "/base.zek");
  repertoires->CleDuChemin(sauvegarde + "/base.zek");
  for (const char* relatif : {"%SAUVEGARDE%/base.zek", "%SAUVEGARDE%/../base.zek", "%BASECOURANTE%"})
    repertoires->CheminRelatifVersAbsolu(relatif);
  // The inactivity lock's delay ("ControleurActiviteUtilisateur"/"Delai"): a number or the default.
  TGestionnaireInvocateursMultiples application;
  TRef<TControleurActiviteUtilisateurVerrouillageIU> controleur(
      CreerRef<TControleurActiviteUtilisateurVerrouillageIU>(application, parametres.get()));
  controleur->GetDelai();
  // The service's connection block ("PARAMETRESSERVICENT"): its texts kept, the login and password parsed or left
  // empty (an old reversible password is rewritten sealed).
  TRef<TParametresConnexionServiceNTClient> service(
      CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), OptionAdresseGeree));
  service->GetAdresseServeur();
  service->GetPortTcpServeur();
  service->GetLogin();
  if (!service->GetMotDePasse().FormeValide()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Dossier();
  korvo::InitialiserBases();
  // As a service where the machine allows developer options: the override file is applied without asking; the
  // files written are the program's user's and writable by it only.
  korvo::TCmdLine::DefinirArguments({"fuzz", "-svc"});
  korvo::TRegistre().EcrireClef(korvo::CleRegistreUsageInterne, korvo::ValeurOptionsDeveloppeur, "1");
  ::umask(022);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  const uint8_t* fichier = donnees + 1;
  const size_t longueur = taille - 1;
  try {
    switch (donnees[0] % 3) {
      case 0:
        Ecrire(Dossier() / "ZkServeur.xcfg", fichier, longueur);
        LireParametres(nullptr);
        break;
      case 1: {
        // The set: by the rest of byte 0.
        switch ((donnees[0] / 3) % 5) {
          case 0: {
            TOptionsFuzz options;
            LireOptions(options, fichier, longueur);
            break;
          }
          case 1: {
            TOptionsWrapperLibrairies options;
            LireOptions(options, fichier, longueur);
            ReinitialiserOptionsLibrairies();
            break;
          }
          case 2: {
            TOptionsWrapperCommunProduits options;
            LireOptions(options, fichier, longueur);
            // A file never weakens the passwords' checks.
            if (OptionsCommunProduits().AutoriserMdpSPRVide || OptionsCommunProduits().AutoriserMotDePasseAdminVide)
              __builtin_trap();
            ReinitialiserOptionsCommunProduits();
            break;
          }
          case 3: {
            TOptionsWrapperCommunProduitsFichiersInternet options;
            LireOptions(options, fichier, longueur);
            ReinitialiserOptionsCommunProduitsFichiersInternet();
            break;
          }
          default: {
            TOptionsWrapperTest options("Test");
            LireOptions(options, fichier, longueur);
            OptionsTestParametrables() = TypeTestOptionsParametrables{};
            break;
          }
        }
        break;
      }
      default: {
        // A model of an earlier version, and a parameters file without sections: every section comes from it.
        TRef<IInformationApplication> information(
            CreerRef<TInformationApplication>(TypeVersion::Create({8, 1}, "ZkServeur"), "Zekora"));
        TRef<TRecuperateurConfiguration> recuperateur(CreerRef<TRecuperateurConfiguration>(information.get()));
        Ecrire(fs::path(recuperateur->RepertoireModeles()) / "8-0.mxcfg", fichier, longueur);
        const uint8_t vide[] = "<ROOT/>";
        Ecrire(Dossier() / "ZkServeur.xcfg", vide, sizeof vide - 1);
        LireParametres(recuperateur.get());
        break;
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
