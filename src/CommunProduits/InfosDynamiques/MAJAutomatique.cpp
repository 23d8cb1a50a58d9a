#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "CommunProduits/InfosDynamiques/VerificationPaquet.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "platform/BoucleEvenements.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* CRLF = "\r\n";
constexpr int64_t TailleSignatureMaximum = 4096;

std::function<void(bool)>& GestionnaireChangement() {
  static std::function<void(bool)> g;
  return g;
}

TFabriqueFicheMAJAuto& FabriqueFiche() {
  static TFabriqueFicheMAJAuto f;
  return f;
}

std::string Erreur() { return LireChaine(MAJAutomatique_RS_ErreurMiseAJour); }

void EcrireJournal(const TChaineRessource& APriorite, const std::string& ATexte) {
  try {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->EcrireEvenement("Internet", LireChaine(APriorite), ATexte, {}, 1);
  } catch (...) {
  }
}

bool ResoudreSysteme(const std::string& AHote) {
  struct TResultat {
    std::mutex Verrou;
    std::condition_variable Signal;
    bool Fini = false, Resolu = false;
  };
  auto resultat = std::make_shared<TResultat>();
  // A stalled resolver is left to finish on its own: the answer is no after 10 s.
  std::thread([resultat, AHote] {
    addrinfo indications{};
    indications.ai_socktype = SOCK_STREAM;
    addrinfo* adresses = nullptr;
    const bool resolu = ::getaddrinfo(AHote.c_str(), "443", &indications, &adresses) == 0;
    if (adresses != nullptr) ::freeaddrinfo(adresses);
    {
      std::lock_guard v(resultat->Verrou);
      resultat->Fini = true;
      resultat->Resolu = resolu;
    }
    resultat->Signal.notify_all();
  }).detach();
  std::unique_lock v(resultat->Verrou);
  resultat->Signal.wait_for(v, std::chrono::seconds(10), [&] { return resultat->Fini; });
  return resultat->Fini && resultat->Resolu;
}

bool HoteResolu() {
  const TypeReglagesMAJAutomatique& r = ReglagesMAJAutomatique();
  return r.Resoudre ? r.Resoudre(r.HoteSiteWeb) : ResoudreSysteme(r.HoteSiteWeb);
}

// Any HTTP answer of the maker's web site.
bool SiteWebRepond() {
  TypeAdresseHttp adresse;
  if (!AnalyserAdresseHttp(ReglagesMAJAutomatique().UrlSiteWeb, adresse)) return false;
  try {
    TClientHttp client({}, adresse.Hote, adresse.Port);
    TRequeteHttp requete(client, "GET", adresse.Chemin, adresse.Https);
    requete.SetTailleMaximum(int64_t{1} << 20);
    requete.Executer({}, "");
    return !requete.StatutReponse().empty();
  } catch (const Exception&) {
    return false;
  }
}

uint8_t OctetDe(const std::string& ATexte) {
  int32_t v = 0;
  const auto [fin, ec] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), v);
  if (ec != std::errc() || fin != ATexte.data() + ATexte.size()) return 0;
  return static_cast<uint8_t>(v);
}

std::string TexteEnfant(const TNoeudXml& ARacine, const char* ANom) {
  for (const TNoeudXml& e : ARacine.Enfants())
    if (e.EstElement() && e.Nom() == ANom) return e.Texte();
  return {};
}

// The package's file name: the URL's last segment kept to letters, digits and "._+-", never starting with a dot.
std::string NomPaquet(const std::string& AChemin, const TypeVersion& AVersion) {
  std::string chemin = AChemin.substr(0, AChemin.find_first_of("?#"));
  std::string nom = chemin.substr(chemin.rfind('/') + 1);
  std::string propre;
  for (char c : nom)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
        c == '+' || c == '-')
      propre += c;
  while (!propre.empty() && propre.front() == '.') propre.erase(0, 1);
  if (propre.empty() || propre.size() > 200) propre = "MiseAJour-" + AVersion.EnChaine(".");
  return propre;
}

std::string FichierClePublique() {
  const std::string& f = ReglagesMAJAutomatique().FichierClePublique;
  return f.empty() ? (plateforme::DossierProgramme() / FichierClePubliqueMisesAJour).string() : f;
}

std::string LireTexte(const std::string& AFichier, size_t AMaximum) {
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) return {};
  std::string texte(AMaximum, '\0');
  f.read(texte.data(), static_cast<std::streamsize>(AMaximum));
  texte.resize(static_cast<size_t>(f.gcount()));
  return texte;
}

// The folder "MisesAJour" of the data folder, 0700, made when missing; a link there is refused.
std::string DossierTelechargement() {
  std::string base;
  if (TRef<IInformationApplication> info = GetInformationApplication()) {
    base = info->GetRepertoireDonnees();
    if (base.empty()) base = info->GetRepertoire(RacineDonneesCommunes, 4, OptionRepertoireCreer);
  }
  if (base.empty()) base = plateforme::DossierDonneesUtilisateur().string();
  const fs::path dossier = fs::path(base) / DossierMisesAJour;
  std::error_code ec;
  fs::create_directories(dossier, ec);
  struct stat etat {};
  if (::lstat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid())
    throw Exception(Erreur() + CRLF + CRLF + LireChaine(MAJAutomatique_RS_FichierImpossible));
  ::chmod(dossier.c_str(), 0700);
  return dossier.string();
}

void SynchroniserDossier(const std::string& ADossier) {
  const int fd = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// One GET on the worker: the body to the sink (or in memory), bounded; answers the HTTP status.
std::string Telecharger(const TypeAdresseHttp& AAdresse, const std::string& AChemin, int64_t ATailleMaximum,
                        TRequeteHttp::TDestination ADestination, TRequeteHttp::TProgression AProgression,
                        std::vector<uint8_t>* AEnMemoire) {
  TClientHttp client({}, AAdresse.Hote, AAdresse.Port);
  TRequeteHttp requete(client, "GET", AChemin, true);
  requete.SetTailleMaximum(ATailleMaximum);
  if (ADestination) requete.SetDestination(std::move(ADestination));
  if (AProgression) requete.SetProgression(std::move(AProgression));
  requete.Executer({}, "");
  if (AEnMemoire) *AEnMemoire = requete.Reponse();
  return requete.StatutReponse();
}

}  // namespace

TypeReglagesMAJAutomatique& ReglagesMAJAutomatique() {
  static TypeReglagesMAJAutomatique r;
  return r;
}

bool LireMAJAutomatique() { return LireValeurSession(ValeurSessionMAJAutomatique) != "0"; }

void EcrireMAJAutomatique(bool AValeur) {
  EcrireValeurSession(ValeurSessionMAJAutomatique, AValeur ? "1" : "0");
  if (GestionnaireChangement()) GestionnaireChangement()(AValeur);
}

void SetChangementMAJAutomatique(std::function<void(bool)> AGestionnaire) {
  GestionnaireChangement() = std::move(AGestionnaire);
}

bool ProgrammeSurDisqueFixe() {
  return TKvPartition::GetVolumeInformation(plateforme::DossierProgramme().string()) != 0;
}

std::string LangueEdition() {
  switch (GetPaysEdition()) {
    case TypePaysDistribution::FRANCE:
      return "fr";
    case TypePaysDistribution::ITALIE:
      return "it";
    case TypePaysDistribution::BELGIQUE:
      return "be";
    case TypePaysDistribution::SUISSE:
      return "ch";
    case TypePaysDistribution::PAYSBAS:
      return "nl";
    case TypePaysDistribution::ALLEMAGNE:
      return "de";
    case TypePaysDistribution::ANGLETERRE:
      return "gb";
    case TypePaysDistribution::MAROC:
      return "ma";
  }
  return "fr";
}

std::string ConstruireDemandeUrlMaj(const TypeVersion& AVersion, const std::string& ACleAcces, bool ATest) {
  const TypeReglagesMAJAutomatique& r = ReglagesMAJAutomatique();
  TDocumentXml document;
  document.SetDeclaration(true, "UTF-8");
  TNoeudXml racine = document.CreerElement("DemandeUrlMaj");
  document.SetRacine(racine);
  auto numero = [&AVersion](size_t i) { return std::to_string(i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0); };
  const std::pair<const char*, std::string> enfants[] = {
      {"Produit", r.Produit},     {"Composant", r.Composant}, {"Langue", LangueEdition()}, {"Version", numero(0)},
      {"SousVersion", numero(1)}, {"Release", numero(2)},     {"SousRelease", numero(3)},  {"MagicKey", ACleAcces},
  };
  for (const auto& [nom, texte] : enfants) racine.AjouterEnfant(document.CreerElement(nom)).SetTexte(texte);
  if (ATest) racine.AjouterEnfant(document.CreerElement("Test")).SetTexte("true");
  return document.Xml();
}

void SetFabriqueFicheMAJAuto(TFabriqueFicheMAJAuto AFabrique) { FabriqueFiche() = std::move(AFabrique); }

// The download's state shared with its worker: the worker posts its end to the main loop, which drops it once the
// check is gone.
struct TMAJAuto::TEtat {
  bool Vivant = true;  // main loop only
};

TMAJAuto::TMAJAuto(bool ALancement, TypeVersion AVersion, TypeMajOptionsRecherche AOptionsRecherche)
    : FVersion(std::move(AVersion)),
      FOptionsRecherche(AOptionsRecherche),
      FLancement(ALancement),
      FEtat(std::make_shared<TEtat>()) {
  const TypeOptionsCommunProduits& options = OptionsCommunProduits();
  if (TMajLogicielSW::EnTest())
    AfficherMessageSimple(true, LireChaine(MAJAutomatique_RS_ConfigTest), "", GenreMessageInformation, BoutonFermer);
  FUrlServiceWeb = options.MajAutoServiceWebUrlTestActive ? options.MajAutoServiceWebUrlTest
                                                          : ReglagesMAJAutomatique().UrlServiceWeb;
  FStatutProgression = std::make_unique<TStatutProgressionCallBack>([this](int64_t AProgression, int64_t AMaximum) {
    if (FFicheMAJAuto) FFicheMAJAuto->Progression(AProgression, AMaximum);
  });
  if (FabriqueFiche()) FFicheMAJAuto = FabriqueFiche()();
  BrancherFiche();
}

TMAJAuto::~TMAJAuto() {
  FEtat->Vivant = false;
  FStatutProgression->Abandonner();
  if (FThread.joinable()) FThread.join();
  if (FFicheMAJAuto) {
    FFicheMAJAuto->OnClickLancerTelech = nullptr;
    FFicheMAJAuto->OnAlerteMaj = nullptr;
    FFicheMAJAuto->OnFermeture = nullptr;
  }
}

void TMAJAuto::SetFiche(std::unique_ptr<IFicheMAJAuto> AFiche) {
  FFicheMAJAuto = std::move(AFiche);
  BrancherFiche();
}

void TMAJAuto::BrancherFiche() {
  if (!FFicheMAJAuto) return;
  FFicheMAJAuto->OnClickLancerTelech = [this] { OnClickLancerTelech(); };
  FFicheMAJAuto->OnAlerteMaj = [](bool AValeur) { EcrireMAJAutomatique(AValeur); };
  FFicheMAJAuto->OnFermeture = [this] { FStatutProgression->Abandonner(); };
  FFicheMAJAuto->SetAlerteMaj(LireMAJAutomatique());
}

void TMAJAuto::Journaliser(const std::string& ATexte) {
  EcrireJournal(I_JournalEvenements_RS_PrioriteInfo, Format(LireChaine(MAJAutomatique_RS_AucuneFenetre), {ATexte}));
}

std::string TMAJAuto::DiagnosticConnexion(const std::string& ADetails) {
  std::string texte;
  if (!HoteResolu())
    texte = Format(LireChaine(MAJAutomatique_RS_DnsInconnu), {ReglagesMAJAutomatique().HoteSiteWeb});
  else if (SiteWebRepond())
    texte = Erreur();
  else
    texte = LireChaine(MAJAutomatique_RS_ServiceIndisponible);
  if (!ADetails.empty()) texte += std::string(CRLF) + CRLF + LireChaine(MAJAutomatique_RS_Details) + CRLF + ADetails;
  return texte;
}

void TMAJAuto::DemanderUrlMaj() {
  const TypeReglagesMAJAutomatique& reglages = ReglagesMAJAutomatique();
  std::string demande;
  try {
    demande =
        ConstruireDemandeUrlMaj(FVersion, reglages.CleAcces, OptionsCommunProduits().MajAutoServiceWebTestServeurMaj);
  } catch (const Exception& e) {
    throw EExceptionCreationXmlDemande(Erreur() + CRLF + CRLF + LireChaine(MAJAutomatique_RS_DemandeNonCreee) + CRLF +
                                       e.Message());
  }
  if (reglages.CleAcces == TypeReglagesMAJAutomatique::CleAccesDefaut)
    EcrireJournal(I_JournalEvenements_RS_PrioriteWarning, LireChaine(MAJAutomatique_RS_CleParDefaut));
  std::string reponse;
  try {
    auto proxy = GetInfosDynamiquesPortType(false, FUrlServiceWeb, CreerAttenteRetourAsynchrone(), int64_t{1} << 20);
    reponse = proxy->DemanderURLMiseAJour(TDemandeInfos{demande}).Reponse;
  } catch (const ESoapInfosDynamiques& e) {
    throw ESoapInfosDynamiques(Erreur() + CRLF + CRLF + LireChaine(MAJAutomatique_RS_MessageServeur) + e.Message());
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    throw EExceptionMauvaiseConnection(DiagnosticConnexion(e.Message()));
  }
  LireReponse(reponse);
}

void TMAJAuto::LireReponse(const std::string& AReponse) {
  if (AReponse.empty()) return;
  std::unique_ptr<TDocumentXml> document;
  try {
    document = TDocumentXml::Charger(AReponse);
  } catch (const Exception&) {
    throw EExceptionReceptionXml(Erreur() + CRLF + LireChaine(MAJAutomatique_RS_ReponseInvalide));
  }
  const TNoeudXml racine = document->Racine();
  if (!racine || racine.Nom() != "MiseAJour") return;
  FSWUrlDetailMAJ = TexteEnfant(racine, "URLDetailMAJ");
  FSWUrlMAJ = TexteEnfant(racine, "URL");
  FSWVersionCommerciale = TexteEnfant(racine, "VersionCommerciale");
  FSWDateMAJ = TexteEnfant(racine, "DateMAJ");
  FSWVersion =
      TypeVersion::Create({OctetDe(TexteEnfant(racine, "Version")), OctetDe(TexteEnfant(racine, "SousVersion")),
                           OctetDe(TexteEnfant(racine, "Release")), OctetDe(TexteEnfant(racine, "SousRelease"))},
                          {});
}

bool TMAJAuto::VersionAInstaller() {
  TypeVersion V;
  if (TRef<IInformationApplication> info = GetInformationApplication()) V = info->GetVersion();
  return VersionAInstaller(V, FSWVersion, FOptionsRecherche);
}

bool TMAJAuto::VersionAInstaller(const TypeVersion& V, const TypeVersion& S, TypeMajOptionsRecherche AOptions) {
  if (S.Numeros.empty()) return false;
  if (V == S && (AOptions & MajOR_VersionSuperieure)) return false;
  const TypeReglagesMAJAutomatique& r = ReglagesMAJAutomatique();
  const std::string& c = r.Composant;
  if ((c == "CLIENT" || c == "RELAIS" || c == "ZADADAVA" || c == "SERVICEWEB" ||
       (c == "SERVEUR" && r.Produit == "Zekora")) &&
      V == S && (AOptions & MajOR_VersionExacte))
    return false;
  if (V < S) return true;
  throw EExceptionControleVersionNonProduite(Erreur() + CRLF + CRLF + LireChaine(MAJAutomatique_RS_ControleVersion) +
                                             CRLF + LireChaine(MAJAutomatique_RS_VersionNonProduite) + " ( " +
                                             V.EnChaine(".") + " ) ");
}

bool TMAJAuto::MettreAJour() {
  DemanderUrlMaj();
  const std::string& site = ReglagesMAJAutomatique().HoteSiteWeb;
  if (VersionAInstaller()) {
    const std::string version =
        LireChaine(MAJAutomatique_RS_NouvelleMiseAJour) + FSWVersionCommerciale + "  " + FSWVersion.EnChaine(".", 1);
    const std::string date = LireChaine(MAJAutomatique_RS_DisponibleDepuis) + FSWDateMAJ +
                             LireChaine(MAJAutomatique_RS_SurLeSite) + site + ".";
    if (!FFicheMAJAuto) {
      Journaliser(version + CRLF + date + (FSWUrlMAJ.empty() ? "" : CRLF + FSWUrlMAJ));
      return false;
    }
    FFicheMAJAuto->AfficherNouvelleVersion(version, date, FSWUrlDetailMAJ);
    const int32_t resultat = FFicheMAJAuto->ShowModal();
    FStatutProgression->Abandonner();
    if (FThread.joinable()) FThread.join();
    if (!FErreurTelechargement.empty()) throw EExceptionEchecTelech(FErreurTelechargement);
    if (resultat == mrYes && FTelechargementOK) EcrireMAJAutomatique(FFicheMAJAuto->GetAlerteMaj());
    return false;
  }
  if (FSWVersionCommerciale.empty()) FSWVersionCommerciale = LireChaine(MAJAutomatique_RS_VersionInconnue);
  std::string nom;
  if (TRef<IInformationApplication> info = GetInformationApplication()) nom = info->GetNomAffichage();
  const std::string texte = LireChaine(MAJAutomatique_RS_MemeVersion) + nom + "  " + FVersion.EnChaine(".", 1) + CRLF +
                            LireChaine(MAJAutomatique_RS_PeutEtrePlusRecente);
  if (FLancement) return false;
  if (!FFicheMAJAuto) {
    Journaliser(texte);
    return false;
  }
  FFicheMAJAuto->AfficherAJour(texte);
  if (FFicheMAJAuto->ShowModal() == mrYes) EcrireMAJAutomatique(FFicheMAJAuto->GetAlerteMaj());
  return false;
}

void TMAJAuto::OnClickLancerTelech() {
  if (FTelechargementOK || FThread.joinable()) return;
  if (FFicheMAJAuto) FFicheMAJAuto->DisposerTelechargement();
  TelechargeLaVersion();
}

void TMAJAuto::FinTelechargement(bool AReussi, const std::string& AMessage) {
  FFini = true;
  if (AReussi) {
    FTelechargementOK = true;
    const std::string detail =
        Format(LireChaine(MAJAutomatique_RS_PaquetVerifie),
               {FSWVersionCommerciale + " " + FSWVersion.EnChaine("."), FNomExecutable, FEmpreinte});
    EcrireJournal(I_JournalEvenements_RS_PrioriteInfo, detail);
    if (FFicheMAJAuto) {
      FFicheMAJAuto->OnClickLancerTelech = nullptr;
      FFicheMAJAuto->TelechargementTermine(detail);
    }
    return;
  }
  FErreurTelechargement = AMessage;
  EcrireJournal(I_JournalEvenements_RS_PrioriteErreur, AMessage);
  if (FFicheMAJAuto) FFicheMAJAuto->EchecTelechargement();
}

void TMAJAuto::TelechargeLaVersion() {
  if (FThread.joinable() || FTelechargementOK) return;
  TypeAdresseHttp adresse;
  if (!AnalyserAdresseHttp(FSWUrlMAJ, adresse) || !adresse.Https) {
    if (FFicheMAJAuto) FFicheMAJAuto->DebutTelechargement();
    FinTelechargement(false, LireChaine(MAJAutomatique_RS_EchecTelechargement) + CRLF + CRLF +
                                 Format(LireChaine(MAJAutomatique_RS_AdresseNonHttps), {FSWUrlMAJ}));
    return;
  }
  std::string dossier;
  try {
    dossier = DossierTelechargement();
  } catch (const Exception& e) {
    if (FFicheMAJAuto) FFicheMAJAuto->DebutTelechargement();
    FinTelechargement(false, e.Message());
    return;
  }
  const std::string nom = NomPaquet(adresse.Chemin, FSWVersion);
  FNomExecutable = (fs::path(dossier) / nom).string();
  const std::string partiel = (fs::path(dossier) / (nom + ".partiel")).string();
  const std::string signature = FNomExecutable + ".sig";
  const std::string clePem = LireTexte(FichierClePublique(), 64 * 1024);
  if (FFicheMAJAuto) FFicheMAJAuto->DebutTelechargement();
  const int64_t taille = ReglagesMAJAutomatique().TailleMaximumPaquet;
  TStatutProgressionCallBack* progression = FStatutProgression.get();
  // The worker reads no resource string.
  const std::string impossible = Erreur() + CRLF + CRLF + LireChaine(MAJAutomatique_RS_FichierImpossible);
  const std::string echec = LireChaine(MAJAutomatique_RS_EchecTelechargement) + CRLF + CRLF;
  const std::string signatureInvalide = LireChaine(MAJAutomatique_RS_SignatureInvalide);
  FThread = std::thread([this, adresse, partiel, signature, clePem, taille, progression, etat = FEtat,
                         fichier = FNomExecutable, impossible, echec, signatureInvalide] {
    bool reussi = false;
    std::string message, empreinte;
    const int fd = ::open(partiel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    try {
      if (fd < 0) throw Exception(impossible);
      auto ecrire = [fd](const uint8_t* AOctets, size_t ALongueur) {
        if (AOctets == nullptr) return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0;
        while (ALongueur > 0) {
          const ssize_t n = ::write(fd, AOctets, ALongueur);
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) return false;
          AOctets += n;
          ALongueur -= static_cast<size_t>(n);
        }
        return true;
      };
      auto suivre = [progression](int64_t ARecus, int64_t ATotal) { return progression->OnProgress(ARecus, ATotal); };
      if (Telecharger(adresse, adresse.Chemin, taille, ecrire, suivre, nullptr) != "200")
        throw Exception("HTTP " + adresse.Chemin);
      if (::fsync(fd) != 0) throw Exception("fsync " + partiel);
      std::vector<uint8_t> octetsSignature;
      if (Telecharger(
              adresse, adresse.Chemin + ".sig", TailleSignatureMaximum, {},
              [progression](int64_t, int64_t) { return !progression->Abandonne(); }, &octetsSignature) != "200")
        octetsSignature.clear();
      bool valide = false;
      TypeEmpreinteSha256 valeur{};
      try {
        valeur = EmpreintePaquet(partiel);
        valide = SignatureValide(valeur, octetsSignature, clePem);
      } catch (const EVerificationPaquet& e) {
        message = e.Message();
      }
      if (!valide) {
        message = signatureInvalide + (message.empty() ? "" : CRLF + message);
      } else {
        const int fdSignature = ::open(signature.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        const bool signatureEcrite = fdSignature >= 0 &&
                                     ::write(fdSignature, octetsSignature.data(), octetsSignature.size()) ==
                                         static_cast<ssize_t>(octetsSignature.size()) &&
                                     ::fsync(fdSignature) == 0;
        if (fdSignature >= 0) ::close(fdSignature);
        if (!signatureEcrite || ::rename(partiel.c_str(), fichier.c_str()) != 0) throw Exception(impossible);
        SynchroniserDossier(fs::path(fichier).parent_path().string());
        empreinte = MessageSignePaquet(valeur).substr(PrefixeSignaturePaquet.size());
        reussi = true;
      }
    } catch (const Exception& e) {
      message = echec + e.Message();
    }
    if (fd >= 0) ::close(fd);
    if (!reussi) {
      ::unlink(partiel.c_str());
      ::unlink(signature.c_str());
    }
    plateforme::TBoucleEvenements::Principale().Poster([this, etat, reussi, message, empreinte] {
      if (!etat->Vivant) return;
      if (reussi) FEmpreinte = empreinte;
      FinTelechargement(reussi, message);
    });
  });
}

bool TMajLogicielSW::EnTest() { return OptionsCommunProduits().MajAutoServiceWebUrlTestActive; }

bool ResoudreNomHoteSysteme(const std::string& AHote) { return ResoudreSysteme(AHote); }

bool TMajLogicielSW::InternetConnected() { return HoteResolu(); }

bool TMajLogicielSW::MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
                             TypeMajOptionsRecherche AOptionsRecherche) {
  if (!AAutorisation || !ProgrammeSurDisqueFixe()) return false;
  if (ALancement && !(LireMAJAutomatique() && InternetConnected())) return false;
  auto montrer = [](const std::string& AMessage) {
    AfficherMessageSimple(true, AMessage, "", GenreMessageInformation, BoutonFermer);
  };
  try {
    TMAJAuto maj(ALancement, AVersion, AOptionsRecherche);
    return maj.MettreAJour();
  } catch (const EExceptionMauvaiseConnection& e) {
    if (!ALancement) montrer(e.Message());
  } catch (const EExceptionControleVersionNonProduite&) {
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    montrer(e.Message());
  }
  return false;
}

namespace {

class TMiseAJourLogiciel : public TObjetInterfacable, public virtual IMiseAJourLogiciel {
  KORVO_CLASSE(TMiseAJourLogiciel, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMiseAJourLogiciel)
 public:
  TMiseAJourLogiciel() : TObjetInterfacable(true) {}
  bool MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
               TypeMajOptionsRecherche AOptions) override {
    return TMajLogicielSW::MAJAuto(AAutorisation, ALancement, AVersion, AOptions);
  }
};

}  // namespace

void EnregistrerMiseAJourLogiciel() {
  if (!GetMiseAJourLogiciel())
    TSingletonDictionnaireExtensions::AjouterExtension(IMiseAJourLogiciel::IID, CreerRef<TMiseAJourLogiciel>().get());
}

}  // namespace korvo
