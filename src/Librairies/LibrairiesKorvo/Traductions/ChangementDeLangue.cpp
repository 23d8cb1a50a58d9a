#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"

namespace korvo {

KORVO_RS(ChangementDeLangue, MiseAJourImpossible, "Mise à jour des ressources depuis %s impossible");

namespace {

bool TelechargerHttp(const std::string& AUrl, std::string& ACorps) {
  TypeUrlDecomposee url;
  url.SetUrlComplete(AUrl);
  TClientHttp client(nullptr, url.NomServeur, url.PortTcp);
  TRequeteHttp requete(client, "GET", url.ParamUrl + url.ExtraInfo, url.Https);
  const std::string autorisation = url.AutentificationBasique();
  requete.Executer({}, autorisation);
  if (requete.StatutReponse() != "200") return false;
  ACorps.assign(requete.Reponse().begin(), requete.Reponse().end());
  return true;
}

TTelechargeur& Telechargeur() {
  static TTelechargeur telechargeur = &TelechargerHttp;
  return telechargeur;
}

std::string LireFichier(const std::string& chemin, bool& lu) {
  std::ifstream fichier(chemin, std::ios::binary);
  lu = static_cast<bool>(fichier);
  if (!lu) return {};
  std::stringstream flux;
  flux << fichier.rdbuf();
  return flux.str();
}

std::string Md5Hexa(std::string_view octets) {
  return EmpreinteMD5EnHexa(CalculerEmpreinteMD5(octets.data(), octets.size()));
}

// "en_GB.UTF-8" or "en-GB" -> language "en" and tag "en-GB".
void LangueEtTag(const std::string& ALocale, std::string& ALangue, std::string& ATag) {
  std::string locale = ALocale.substr(0, ALocale.find_first_of(".@"));
  const size_t separateur = locale.find_first_of("_-");
  ALangue = locale.substr(0, separateur);
  ATag = separateur == std::string::npos ? std::string() : ALangue + "-" + locale.substr(separateur + 1);
}

// The text after a line break and `prefixe`, up to the next line break.
bool ValeurApresSautDeLigne(const std::string& texte, const std::string& prefixe, std::string& valeur) {
  for (const char* saut : {"\r\n", "\n"}) {
    const size_t p = texte.find(saut + prefixe);
    if (p == std::string::npos) continue;
    const size_t debut = p + std::char_traits<char>::length(saut) + prefixe.size();
    const size_t fin = texte.find_first_of("\r\n", debut);
    valeur = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    return true;
  }
  return false;
}

std::unique_ptr<TChangementDeLangue>& Instance() {
  static std::unique_ptr<TChangementDeLangue> instance;
  return instance;
}

}  // namespace

// TModuleDeRessources

TModuleDeRessources::TModuleDeRessources(std::string ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(std::move(ANomFichier)), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle) LibererModuleDonnees(FDernierHandle);
}

void TModuleDeRessources::SetTelechargeur(TTelechargeur ATelechargeur) {
  Telechargeur() = ATelechargeur ? std::move(ATelechargeur) : TTelechargeur(&TelechargerHttp);
}

void TModuleDeRessources::Tracer(const std::string& ATexte) {
  if (FTraceur) FTraceur->TracerChaine(ATexte);
}

TypeHandleModule TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (!FDernierHandle) FDernierHandle = ChargerModuleDonnees(FNomFichier);
  const TypeHandleModule handle = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return handle;
}

void TModuleDeRessources::AttacherATousLesModules() {
  Tracer(Format(ChangementDeLangue_RS_Chargement, {FNomFichier}));
  const TypeHandleModule handle = Handle(true);
  if (handle) AttacherModuleRessources(handle);
}

bool TModuleDeRessources::MettreAJourDepuis(const std::string& AUrl) {
  const std::string nom = ExtractFileName(FNomFichier);
  const std::string url = AUrl + nom;
  Tracer(Format(ChangementDeLangue_RS_MiseAJourDepuis, {nom, url}));
  bool aJour = false;
  std::string empreinte;
  const bool empreinteLue = Telechargeur()(url + ".md5", empreinte);
  bool lu = false;
  const std::string local = LireFichier(FNomFichier, lu);
  if (lu && empreinteLue) {
    aJour = empreinte.size() == 32 && EnMinuscules(empreinte) == EnMinuscules(Md5Hexa(local));
    Tracer(Format(aJour ? ChangementDeLangue_RS_Md5Ok : ChangementDeLangue_RS_Md5Invalide, {nom}));
  }
  // A download is kept only when the digest vouches for it and it reads whole as a translation module within
  // bounds; it then replaces the file in one step (never a part of it). Otherwise the current file stays.
  if (!aJour && empreinteLue && empreinte.size() == 32) {
    std::string module;
    if (Telechargeur()(url, module) && EnMinuscules(empreinte) == EnMinuscules(Md5Hexa(module)) &&
        EstModuleTraductionsValide(module))
      aJour = RemplacerFichier(FNomFichier, module);
  }
  Tracer(Format(aJour ? ChangementDeLangue_RS_EstAJour : ChangementDeLangue_RS_EchecMiseAJour, {nom}));
  return aJour;
}

// TChangementDeLangue

TChangementDeLangue::TChangementDeLangue(std::string ARepertoireApplication)
    : FRepertoire(ARepertoireApplication.empty() ? korvo::RepertoireApplication()
                                                 : IncludeTrailingPathDelimiter(ARepertoireApplication)) {}

const std::string& TChangementDeLangue::ConfigLng() {
  if (!FConfigLngLu) {
    FConfigLngLu = true;
    bool lu = false;
    FCacheConfigLng = LireFichier(FRepertoire + "Config.lng", lu);
    if (FCacheConfigLng.starts_with("\xEF\xBB\xBF")) FCacheConfigLng.erase(0, 3);
  }
  return FCacheConfigLng;
}

std::string TChangementDeLangue::NomModulePourLaLocale(const std::string& ALocale, bool AAvecVerifPresenceDll) {
  const std::string& config = ConfigLng();
  if (config.empty()) return {};
  std::string langue, tag;
  if (!ALocale.empty()) LangueEtTag(ALocale, langue, tag);
  const bool miseAJour = !LireCheminMiseAJour().empty();
  std::istringstream lignes(config);
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string cle = ligne.substr(0, egal);
    if (cle.empty() || !(cle == tag || cle == langue || cle == "Defaut")) continue;
    const std::string nom = FRepertoire + ligne.substr(egal + 1);
    if (!AAvecVerifPresenceDll || TFile::Exists(nom) || miseAJour) return nom;
  }
  throw Exception(LireChaine(ChangementDeLangue_RS_FichierConfigLngIncorrect));
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  std::string valeur;
  return ValeurApresSautDeLigne(ConfigLng(), "MenuChangementDeLangue=", valeur) && valeur == "Visible";
}

std::string TChangementDeLangue::LireCheminMiseAJour() {
  std::string valeur;
  ValeurApresSautDeLigne(ConfigLng(), "CheminMiseAJour=", valeur);
  return valeur;
}

bool TChangementDeLangue::ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur) {
  TModuleDeRessources module(AFichierRessources, ATraceur);
  const std::string chemin = LireCheminMiseAJour();
  if (!chemin.empty()) {
    try {
      module.MettreAJourDepuis(chemin);
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Application", Format(ChangementDeLangue_RS_MiseAJourImpossible, {chemin}),
                                   TGraviteEchec::Avertissement);
    }
  }
  const TypeHandleModule handle = module.Handle(false);
  if (!handle) return false;
  const auto notifiables = FListeNotifiables;  // a notifiable may leave the list while told
  for (const auto& notifiable : notifiables)
    if (!notifiable->PreparerChangementDeLangue(handle)) return false;
  module.AttacherATousLesModules();
  for (const auto& notifiable : notifiables) notifiable->ValiderChangementDeLangue(handle);
  return true;
}

bool TChangementDeLangue::ChargerModuleDeRessourcesParDefaut(const std::string& ALocale, TCustomTraceur* ATraceur) {
  const std::string nom = NomModulePourLaLocale(ALocale, true);
  return !nom.empty() && ChargerModuleDeRessources(nom, ATraceur);
}

void TChangementDeLangue::AjouterNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  FListeNotifiables.emplace_back(ANotifiable);
}

bool TChangementDeLangue::RetirerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  std::erase_if(FListeNotifiables, [&](const auto& n) { return n.get() == ANotifiable; });
  return FListeNotifiables.empty();
}

// Process-wide instance

namespace {
std::string gRepertoire;
}

TChangementDeLangue& ChangementDeLangue() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<TChangementDeLangue>(gRepertoire);
  return *instance;
}

void DefinirRepertoireChangementDeLangue(const std::string& ARepertoire) {
  gRepertoire = ARepertoire;
  auto& instance = Instance();
  if (!instance) return;
  auto nouvelle = std::make_unique<TChangementDeLangue>(gRepertoire);
  for (const auto& n : instance->ListeNotifiables()) nouvelle->AjouterNotifiable(n.get());
  instance = std::move(nouvelle);
}

std::string NomModulePourLaLocale(const std::string& ALocale, bool AAvecVerifPresenceDll) {
  return ChangementDeLangue().NomModulePourLaLocale(ALocale, AAvecVerifPresenceDll);
}
bool MenuChangementDeLangueAutorise() { return ChangementDeLangue().MenuChangementDeLangueAutorise(); }
std::string LireCheminMiseAJour() { return ChangementDeLangue().LireCheminMiseAJour(); }
bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur) {
  return ChangementDeLangue().ChargerModuleDeRessources(AFichierRessources, ATraceur);
}
bool ChargerModuleDeRessourcesParDefaut(const std::string& ALocale, TCustomTraceur* ATraceur) {
  return ChangementDeLangue().ChargerModuleDeRessourcesParDefaut(ALocale, ATraceur);
}
void AjouterNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  ChangementDeLangue().AjouterNotifiable(ANotifiable);
}
void RetirerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  auto& instance = Instance();
  if (instance && instance->RetirerNotifiable(ANotifiable)) instance.reset();
}

}  // namespace korvo
