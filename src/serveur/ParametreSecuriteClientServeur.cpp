#include "serveur/ParametreSecuriteClientServeur.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kVersion = "version 1.0";
constexpr const char* kNoeudTousParametres = "TOUSPARAMETRES";
constexpr const char* kNoeudModePasDeBlacklistage = "MODEPASDEBLACKLISTAGE";
constexpr const char* kNoeudModeMachine = "MODEMACHINE";
constexpr int64_t kSuiviNormal = 1'800'000, kSuiviRenforce = 600'000;

constexpr double Secondes(double s) { return s / SecondesParJour; }

// One row of the level table (levels 2 to 4).
struct TNiveau {
  double SortieAdresse, SortieMachine, Purge;
  int32_t Enregistrements, LimiteMachine, ValeurSortie, Malus;
  int32_t SignauxParSeconde, Limitation;
};
constexpr TNiveau kNiveaux[] = {
    {Secondes(119), Secondes(59), Secondes(31 * 60), 1000, 500, 300, 5, 200, 5},
    {Secondes(119), Secondes(59), Secondes(31 * 60), 1000, 300, 200, 20, 100, 20},
    {Secondes(600), Secondes(300), Secondes(11 * 60), 500, 300, 200, 20, 50, 30},
};
const TNiveau* Niveau(int32_t niveau) { return niveau >= 2 && niveau <= 4 ? &kNiveaux[niveau - 2] : nullptr; }

std::string Champ(std::string& texte, std::string_view separateur) {
  return TMethodesConversionChaine::DecodeTexte(texte, separateur);
}

int32_t Entier(const std::string& champ) {
  int32_t valeur = 0;
  if (!EssayerChaineEnEntier(champ, valeur))
    throw EConvertError(Format(LireChaine(ParametreSecuriteClientServeur_RS_EntierInvalide), {champ}));
  return valeur;
}

bool NiveauConnu(const std::string& nom) {
  return ParametreSecuriteClientServeurDeNom(nom) != ParametreSecuriteClientServeur_Erreur ||
         nom == NomParametreSecuriteClientServeur(ParametreSecuriteClientServeur_Erreur);
}

void VerifierNiveau(const std::string& nom) {
  if (!NiveauConnu(nom))
    throw EConvertError(Format(LireChaine(ParametreSecuriteClientServeur_RS_NiveauInconnu), {nom}));
}

void VerifierAdresse(const std::string& adresse) {
  if (!adresse.empty() && !EstAdresseIPValide(adresse))
    throw EConvertError(Format(LireChaine(ParametreSecuriteClientServeur_RS_AdresseInvalide), {adresse}));
}

// The entries of a settings text after its version, one call per entry until the first empty one: (kind, rest).
template <class F>
void ParcourirEntrees(std::string texte, F&& entree) {
  for (std::string e = Champ(texte, ";"); !e.empty(); e = Champ(texte, ";")) {
    const std::string genre = Champ(e, ":");
    entree(genre, e);
  }
}

int32_t Borne(int64_t valeur) {
  return static_cast<int32_t>(std::min<int64_t>(valeur, std::numeric_limits<int32_t>::max()));
}

std::string Deux(int32_t n) { return Format("%.2d", {n}); }

// The header of a report file: its byte-order mark, style sheet and title with the day.
std::string EnTeteSuivi(TDateTime jour) {
  int32_t a, m, j;
  DecoderDate(jour, a, m, j);
  return "\xEF\xBB\xBF<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
         "<STYLE type=\"text/css\">"
         ".titre{border:1px solid #000000;font-weight:bold}"
         ".titreborddroit{border:1px solid #000000;border-left:none;font-weight:bold}"
         ".contenu{border-bottom:1px solid #999999;border-left:1px solid #999999}"
         ".contenuborddroit{border-bottom:1px solid #999999;border-left:1px solid #999999;"
         "border-right:1px solid #000000}"
         ".contenubordgauche{border-bottom:1px solid #999999;border-left:1px solid #000000}"
         ".body{font-family:Verdana,Arial,Helvetica,sans-serif;font-size:10px}"
         "</STYLE></HEAD><BODY class=body>\r\n"
         "Suivi des connexions du " +
         Deux(j) + "/" + Deux(m) + "/" + Format("%.4d", {a}) + "<BR><BR>\r\n";
}

void EcrireTout(int fd, const std::string& texte, const std::string& chemin) {
  for (size_t fait = 0; fait < texte.size();) {
    const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw Exception(chemin + " : " + std::strerror(errno));
    fait += static_cast<size_t>(n);
  }
}

}  // namespace

void ValiderParametresSecurite(const std::string& texte) {
  std::string reste = texte;
  const std::string version = Champ(reste, ";");
  if (version != kVersion)
    throw EConvertError(Format(LireChaine(ParametreSecuriteClientServeur_RS_VersionInconnue), {version}));
  ParcourirEntrees(reste, [](const std::string& genre, std::string champs) {
    if (genre == "IP") {
      const std::string debut = Champ(champs, ":"), fin = Champ(champs, ":");
      const std::string niveau = Champ(champs, ":"), second = Champ(champs, ":");
      VerifierAdresse(debut);
      VerifierAdresse(fin);
      VerifierNiveau(niveau);
      if (debut.empty() && fin.empty()) VerifierNiveau(second);
    } else if (genre == "BOOLEAN") {
      Champ(champs, ":");
      Entier(Champ(champs, ":"));
    } else if (genre == "NiveauSecurite") {
      Entier(Champ(champs, ":"));
    }
  });
}

TParametreSecuriteClientServeur::TParametreSecuriteClientServeur(TRef<IPersistanceParametresApplicatif> parametres,
                                                                 bool malusConnexionReduit)
    : FParametresApplicatif(std::move(parametres)), FMalusConnexionReduit(malusConnexionReduit) {
  FTousParametres = TexteParDefaut();
  LireParametres();
}

TParametreSecuriteClientServeur::~TParametreSecuriteClientServeur() {
  if (FTimer) plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FTimer);
}

TDateTime TParametreSecuriteClientServeur::Maintenant() const { return FHorloge ? FHorloge() : korvo::Maintenant(); }

std::string TParametreSecuriteClientServeur::TexteParDefaut() const {
  return std::string(kVersion) + ";NiveauSecurite:" + std::to_string(FNiveauSecurite) +
         ";BOOLEAN:GererParInterdiction:" + (FGererParInterdiction ? "1" : "0") +
         ";BOOLEAN:FiltrageDesApplications:" + (FFiltrageDesApplications ? "1" : "0") + ";";
}

std::string TParametreSecuriteClientServeur::GetInfosSurveillance() {
  std::string texte = "IPPosteConnecte?";
  if (FBlackListage) texte += FBlackListage->ProduireChainePourAffichageBlackListIP();
  texte += "?PosteConnecteIdentifie??DateHeureSaturation?";
  if (FLimitationPresence)
    texte += FLimitationPresence->ProduireChainePourAffichageEvenementLimitationDemandeDePresence();
  return texte + "?";
}

void TParametreSecuriteClientServeur::Initialiser(const std::string& donnees) {
  // Checked before anything is stored: an invalid text kept in the file would be refused again at every start.
  ValiderParametresSecurite(donnees);
  FTousParametres = donnees;
  EcrireParametres();
  Appliquer(donnees);
}

void TParametreSecuriteClientServeur::Appliquer(const std::string& texte) {
  if (FBlackListage) FBlackListage->EffacerIP();
  std::string reste = texte;
  if (Champ(reste, ";") == kVersion) {
    ParcourirEntrees(reste, [this](const std::string& genre, std::string champs) {
      if (genre == "IP") {
        const std::string debut = Champ(champs, ":"), fin = Champ(champs, ":");
        const auto niveau = ParametreSecuriteClientServeurDeNom(Champ(champs, ":"));
        const auto second = ParametreSecuriteClientServeurDeNom(Champ(champs, ":"));
        if (!FBlackListage) return;
        if (!debut.empty() || !fin.empty())
          FBlackListage->AutorisationPlageIP(debut, fin, niveau);
        else
          FBlackListage->InterdictionApplication(niveau, second);
      } else if (genre == "BOOLEAN") {
        const std::string option = Champ(champs, ":");
        const bool valeur = Entier(Champ(champs, ":")) != 0;
        if (option == "GererParInterdiction")
          FGererParInterdiction = valeur;
        else if (option == "FiltrageDesApplications")
          FFiltrageDesApplications = valeur;
      } else if (genre == "NiveauSecurite") {
        FNiveauSecurite = Entier(Champ(champs, ":"));
        AppliquerLimitationPresence();
      }
    });
    AppliquerNiveau();
    AppliquerLimitationPresence();
  }
  ArmerTimer();
}

void TParametreSecuriteClientServeur::Lier(TClassBlackListageClientServeur* blackListage,
                                           TClassLimitationDemandeDePresence* limitation) {
  FBlackListage = blackListage;
  FLimitationPresence = limitation;
  if (FBlackListage) FLimiteMachine = FBlackListage->GetLimiteBlackListage(EntiteMachine);
  AppliquerNiveau();
  AppliquerLimitationPresence();
}

void TParametreSecuriteClientServeur::Recharger() {
  LireParametres();
  try {
    ValiderParametresSecurite(FTousParametres);
  } catch (const EConvertError& e) {
    JournaliserReseau(TypePrioriteJournalReseau::Anomalie,
                      LireChaine(ParametreSecuriteClientServeur_RS_TexteStockeInvalide), e.Message());
    FNiveauSecurite = 3;
    FGererParInterdiction = true;
    FFiltrageDesApplications = false;
    FTousParametres = TexteParDefaut();
  }
  Appliquer(FTousParametres);
}

void TParametreSecuriteClientServeur::LireParametres() {
  if (!FParametresApplicatif) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!FParametresApplicatif->LireSectionParametres(SectionParametresSecuriteClientServeur, section, version,
                                                    depuisModele) ||
      version != 1)
    return;
  auto texte = [&section](const char* noeud) { return LireTexteNoeud(SelectionnerNoeud(section, noeud)); };
  if (NoeudExiste(section, kNoeudTousParametres)) FTousParametres = texte(kNoeudTousParametres);
  if (NoeudExiste(section, kNoeudModePasDeBlacklistage))
    FModePasDeBlacklistage = EgalesSansCasse(texte(kNoeudModePasDeBlacklistage), "true");
  if (NoeudExiste(section, kNoeudModeMachine))
    SetModeBlacklistageMachine(EgalesSansCasse(texte(kNoeudModeMachine), "true"));
  if (depuisModele) EcrireParametres();
}

void TParametreSecuriteClientServeur::EcrireParametres() {
  if (!FParametresApplicatif) return;
  TNoeudXml section;
  FParametresApplicatif->EcrireSectionParametres(SectionParametresSecuriteClientServeur, 1, section, true);
  AjouterNoeudTexte(section, kNoeudTousParametres, FTousParametres);
  AjouterNoeudTexte(section, kNoeudModePasDeBlacklistage, FModePasDeBlacklistage ? "true" : "false");
  AjouterNoeudTexte(section, kNoeudModeMachine, FModeBlacklistageMachine ? "true" : "false");
  if (!FParametresApplicatif->EnregistrerParametres())
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement, "Échec de l'enregistrement des paramètres de sécurité");
}

void TParametreSecuriteClientServeur::SetModePasDeBlacklistage(bool valeur) {
  ChangerMode(FModePasDeBlacklistage, valeur);
}

void TParametreSecuriteClientServeur::SetModeBlacklistageMachine(bool valeur) {
  ChangerMode(FModeBlacklistageMachine, valeur);
}

void TParametreSecuriteClientServeur::ChangerMode(bool& mode, bool valeur) {
  mode = valeur;
  if (FBlackListage) {
    FBlackListage->EffacerBlacklist();
    AppliquerNiveau();
  }
  EcrireParametres();
}

void TParametreSecuriteClientServeur::AppliquerNiveau() {
  if (!FBlackListage) return;
  TClassBlackListageClientServeur& b = *FBlackListage;
  b.FBLackListageUniquementParIP = !FModeBlacklistageMachine;
  b.FModePasDeBlacklistage = FModePasDeBlacklistage;
  b.FGererParInterdiction = FGererParInterdiction;
  b.FFiltrageDesApplications = FFiltrageDesApplications;
  if (FNiveauSecurite == 1) {
    b.FDesactiverLaBlackListe = true;
    b.SetDelaiSortieBlackList(kIndiceDelaiPurge, Secondes(59 * 60));
  } else if (const TNiveau* n = Niveau(FNiveauSecurite)) {
    b.FDesactiverLaBlackListe = false;
    b.SetDelaiSortieBlackList(EntiteIP, n->SortieAdresse);
    b.SetDelaiSortieBlackList(EntiteMachine, n->SortieMachine);
    b.SetDelaiSortieBlackList(kIndiceDelaiPurge, n->Purge);
    b.FLimiteNombreEnregistrementBlackList = n->Enregistrements;
    FLimiteMachine = n->LimiteMachine;
    b.SetValeurSortieBlacklistage(EntiteIP, n->ValeurSortie);
    b.SetValeurSortieBlacklistage(EntiteMachine, n->ValeurSortie);
    b.DeclarerEvenement(kEvenementConnexion, false, true, FMalusConnexionReduit ? 1 : n->Malus, 0);
    b.DeclarerEvenement(kEvenementIdentificationMachine, true, false, n->Malus, 0);
    b.DeclarerEvenement(kEvenementIdentification, true, true, 100, 0);
    b.DeclarerEvenement(kEvenementAuthentification, true, true, 100, n->Malus);
    b.DeclarerEvenement("EchangeDonnées", true, true, 500, 0);
  }
  const int64_t facteur = FModePasDeBlacklistage ? 1000 : 1;
  int64_t limiteAdresse = int64_t{FLimiteMachine} * 10;
  if (b.FBLackListageUniquementParIP) {
    limiteAdresse = FLimiteMachine;
    b.SetDelaiSortieBlackList(EntiteIP, b.GetDelaiSortieBlackList(EntiteMachine));
    b.SetValeurSortieBlacklistage(EntiteIP, b.GetValeurSortieBlacklistage(EntiteMachine));
  }
  b.SetLimiteBlackListage(EntiteMachine, Borne(int64_t{FLimiteMachine} * facteur));
  b.SetLimiteBlackListage(EntiteIP, Borne(limiteAdresse * facteur));
}

void TParametreSecuriteClientServeur::AppliquerLimitationPresence() {
  if (!FLimitationPresence) return;
  if (FNiveauSecurite == 1) {
    FLimitationPresence->FNombreSignalerPresenceParSecondeMaximum = 1000;
    FLimitationPresence->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 0;
  } else if (const TNiveau* n = Niveau(FNiveauSecurite)) {
    FLimitationPresence->FNombreSignalerPresenceParSecondeMaximum = n->SignauxParSeconde;
    FLimitationPresence->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = n->Limitation;
  }
}

void TParametreSecuriteClientServeur::ArmerTimer() {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  if (FTimer) boucle.AnnulerMinuterie(std::exchange(FTimer, 0));
  FIntervalleSuivi = Niveau(FNiveauSecurite) ? (FNiveauSecurite == 4 ? kSuiviRenforce : kSuiviNormal) : 0;
  if (FIntervalleSuivi > 0)
    FTimer = boucle.ProgrammerMinuterie(std::chrono::milliseconds(FIntervalleSuivi), [this] { SurTimer(); });
}

void TParametreSecuriteClientServeur::SurTimer() {
  // A report that cannot be written must not stop the server's loop: journalled, tried again at the next tick.
  try {
    EcrireSuivi();
  } catch (const std::exception& e) {
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                      LireChaine(ParametreSecuriteClientServeur_RS_EchecSuivi), e.what());
  }
}

std::string TParametreSecuriteClientServeur::CheminSuivi(TDateTime jour) const {
  int32_t a, m, j;
  DecoderDate(jour, a, m, j);
  std::string dossier;
  if (TRef<IInformationApplication> information = GetInformationApplication())
    dossier = information->GetRepertoireDonnees();
  return (fs::path(dossier) / FDossierJournaux / FNomJournal /
          (Format("%.4d", {a}) + "-" + Deux(m) + "-" + Deux(j) + ".log"))
      .string();
}

void TParametreSecuriteClientServeur::EcrireSuivi() {
  const TDateTime maintenant = Maintenant();
  const std::string chemin = CheminSuivi(DatePart(maintenant));
  fs::create_directories(fs::path(chemin).parent_path());
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) throw Exception(chemin + " : " + std::strerror(errno));
  struct TFermeture {
    int Fd;
    ~TFermeture() { ::close(Fd); }
  } fermeture{fd};
  // Others may read the file, not write it meanwhile.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) throw Exception(chemin + " : " + std::strerror(errno));
  struct stat etat {};
  if (::fstat(fd, &etat) != 0) throw Exception(chemin + " : " + std::strerror(errno));
  int32_t h, mi, s, ms;
  DecoderHeure(maintenant, h, mi, s, ms);
  std::string texte = etat.st_size == 0 ? EnTeteSuivi(maintenant) : std::string();
  texte += "<br><hr align=\"left\" width=\"800px\">" + Deux(h) + ":" + Deux(mi) + ":" + Deux(s) + "<br>";
  if (FLimitationPresence)
    texte += FLimitationPresence->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence();
  texte += "<table><tr><td width=440px class=body valign=\"top\">Adresses IP connectées";
  if (FBlackListage) texte += FBlackListage->ProduireChainePourAffichageHTMLBlackListIP();
  texte += "</td><td class=body valign=\"top\">Postes connectés identifiés</td></tr></table>";
  EcrireTout(fd, texte, chemin);
}

}  // namespace korvo
