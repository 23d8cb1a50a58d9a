#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/Dossiers.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

std::atomic<int32_t> gPauseApresSuppression{1000};

constexpr size_t TailleMaximaleUnite = 64 * 1024;

bool CaractereNomUnite(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '-' ||
         c == '_' || c == '.' || c == '@';
}

bool NomUniteValide(std::string_view nom) {
  if (nom.empty() || nom.size() > 200 || nom.front() == '-' || nom.front() == '.') return false;
  return std::all_of(nom.begin(), nom.end(), CaractereNomUnite);
}

bool SansCaractereControle(std::string_view texte) {
  return std::none_of(texte.begin(), texte.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool SeTermine(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

std::string NomUniteService(std::string_view nom) {
  return SeTermine(nom, ".service") ? std::string(nom) : std::string(nom) + ".service";
}

// A dependency names a unit; a bare name is a service.
std::string NomUniteDependance(std::string_view nom) {
  for (const char* suffixe : {".service", ".target", ".socket", ".mount", ".device", ".path", ".timer", ".slice"})
    if (SeTermine(nom, suffixe)) return std::string(nom);
  return std::string(nom) + ".service";
}

// One word of an ExecStart= line: quoted, with the escapes, specifiers and variable references neutralised.
std::string MotCommande(std::string_view mot) {
  std::string r = "\"";
  for (const char c : mot) {
    if (c == '\\' || c == '"') {
      r += '\\';
      r += c;
    } else if (c == '%') {
      r += "%%";
    } else if (c == '$') {
      r += "$$";
    } else {
      r += c;
    }
  }
  return r + "\"";
}

bool Systemctl(const std::vector<std::string>& arguments, std::string* sortie = nullptr) {
  std::vector<std::string> argv{"systemctl"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // Its error lines go to the journal with the failure, not to the program's own error output.
  const TResultatProgramme r = ExecuterProgramme(argv, true, nullptr, true);
  if (sortie) *sortie = r.Sortie;
  if (!r.Lance || r.CodeSortie != 0) {
    std::string ligne = "systemctl";
    for (const auto& a : arguments) ligne += " " + a;
    ligne += r.Lance ? " : code " + std::to_string(r.CodeSortie) : " : non lancé";
    const std::string_view erreurs = r.Erreurs;
    const std::string_view premiere = erreurs.substr(0, erreurs.find('\n'));
    if (!premiere.empty()) ligne += " (" + std::string(premiere.substr(0, 300)) + ")";
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, ligne);
    return false;
  }
  return true;
}

// Written beside, synced, then linked under its name: never a half-written unit, never one replaced. False when the
// name exists or a step failed (nothing left behind).
bool EcrireFichierExclusif(const fs::path& chemin, const std::string& texte) {
  const fs::path temporaire = chemin.parent_path() / ("." + chemin.filename().string() + ".tmp");
  const int fd = open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool ok = true;
  size_t ecrit = 0;
  while (ok && ecrit < texte.size()) {
    const ssize_t n = write(fd, texte.data() + ecrit, texte.size() - ecrit);
    if (n > 0)
      ecrit += static_cast<size_t>(n);
    else if (!(n < 0 && errno == EINTR))
      ok = false;
  }
  ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  ok = ok && link(temporaire.c_str(), chemin.c_str()) == 0;
  unlink(temporaire.c_str());
  if (ok) {
    const int dossier = open(chemin.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
      fsync(dossier);
      close(dossier);
    }
  }
  return ok;
}

bool LireFichierBorne(const fs::path& chemin, std::string& texte) {
  std::error_code e;
  if (!fs::is_regular_file(fs::symlink_status(chemin, e)) || fs::file_size(chemin, e) > TailleMaximaleUnite)
    return false;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::ostringstream o;
  o << f.rdbuf();
  texte = o.str();
  return true;
}

std::string TexteCible(std::string_view groupe) {
  return "[Unit]\nDescription=" + std::string(PrefixeTitreServicesKorvo) + "groupe " + std::string(groupe) +
         "\n\n[Install]\nWantedBy=multi-user.target\n";
}

}  // namespace

fs::path TServiceControlManager::DossierUnites() {
  const char* d = std::getenv("KORVO_DOSSIER_UNITES_SYSTEMD");
  return (d && *d) ? fs::path(d) : fs::path("/etc/systemd/system");
}

std::string TServiceControlManager::CompteService() {
  const char* c = std::getenv("KORVO_COMPTE_SERVICE");
  return (c && *c) ? std::string(c) : std::string("zekora");
}

fs::path TServiceControlManager::ProgrammeService() {
  const char* p = std::getenv("KORVO_PROGRAMME_SERVICE");
  if (p && *p) return p;
  std::error_code e;
  return fs::read_symlink("/proc/self/exe", e);
}

std::string TServiceControlManager::CibleGroupe(std::string_view AGroupe) {
  if (AGroupe.empty()) return {};
  std::string nom = "korvo-";
  for (const char c : EnMinusculesAscii(AGroupe))
    nom += ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-') ? c : '-';
  return nom + ".target";
}

bool TServiceControlManager::TexteUnite(const TDefinitionServiceKorvo& d, std::string& AUnite) {
  if (!NomUniteValide(d.Identifiant)) return false;
  for (const auto& dep : d.Dependances)
    if (!NomUniteValide(dep)) return false;
  if (!NomUniteValide(d.Compte)) return false;
  for (std::string_view t : {std::string_view(d.Titre), std::string_view(d.Description),
                             std::string_view(d.LigneDeCommande), std::string_view(d.Groupe)})
    if (!SansCaractereControle(t)) return false;
  const std::string programme = d.Programme.string(), donnees = d.DossierDonnees.string();
  if (programme.empty() || !SansCaractereControle(programme) || donnees.empty() || !SansCaractereControle(donnees))
    return false;

  std::string u = "[Unit]\n";
  u += "Description=" + std::string(PrefixeTitreServicesKorvo) + d.Titre + "\n";
  if (!d.Description.empty()) u += "# " + d.Description + "\n";
  for (const auto& dep : d.Dependances) u += "After=" + NomUniteDependance(dep) + "\n";
  for (const auto& dep : d.Dependances) u += "Requires=" + NomUniteDependance(dep) + "\n";
  u += "StartLimitIntervalSec=1800\nStartLimitBurst=3\n\n[Service]\nType=notify\n";
  u += "ExecStart=" + MotCommande(programme);
  for (const auto& mot : DecouperArguments(d.LigneDeCommande)) u += " " + MotCommande(mot);
  u += " -svc\n";
  u += "User=" + d.Compte + "\nGroup=" + d.Compte + "\n";
  u += "Restart=on-failure\nRestartSec=60\nNoNewPrivileges=yes\nProtectSystem=strict\n";
  u += "ReadWritePaths=" + MotCommande(donnees) + "\n";
  u += "ProtectHome=yes\nPrivateTmp=yes\nRuntimeDirectory=korvo\n\n[Install]\nWantedBy=multi-user.target";
  if (!d.Groupe.empty()) u += " " + CibleGroupe(d.Groupe);
  u += "\n";
  AUnite = std::move(u);
  return true;
}

bool TServiceControlManager::InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                                const std::vector<std::string>& ADependances,
                                                const std::string& AGroupe, const std::string& ALigneDeCommande,
                                                const std::string& ADescription) {
  if (!ExigerAdministrateurWindows()) return false;
  TDefinitionServiceKorvo d{AIdentifiant,
                            ATitre,
                            ADependances,
                            AGroupe,
                            ALigneDeCommande,
                            ADescription,
                            ProgrammeService(),
                            CompteService(),
                            plateforme::DossierDonneesCommunes()};
  std::string unite;
  if (!TexteUnite(d, unite)) return false;
  const fs::path dossier = DossierUnites();
  std::error_code e;
  if (!AGroupe.empty()) {
    const fs::path cible = dossier / CibleGroupe(AGroupe);
    if (!fs::exists(fs::symlink_status(cible, e))) EcrireFichierExclusif(cible, TexteCible(AGroupe));
  }
  const std::string nom = NomUniteService(AIdentifiant);
  if (!EcrireFichierExclusif(dossier / nom, unite)) return false;
  return Systemctl({"daemon-reload"}) && Systemctl({"enable", nom});
}

bool TServiceControlManager::DesinstallerServiceNT(const std::string& ANomService) {
  if (!ExigerAdministrateurWindows() || !NomUniteValide(ANomService)) return false;
  const std::string nom = NomUniteService(ANomService);
  const fs::path chemin = DossierUnites() / nom;
  std::error_code e;
  if (!fs::is_regular_file(fs::symlink_status(chemin, e))) return false;
  Systemctl({"disable", nom});
  if (!fs::remove(chemin, e)) return false;
  Systemctl({"daemon-reload"});
  return true;
}

bool TServiceControlManager::ServiceNTEstInstalle(const std::string& ANomService) {
  return EtatDuServiceNT(ANomService) != EtatServiceInconnu;
}

uint32_t TServiceControlManager::EtatDuServiceNT(const std::string& ANomService) {
  if (!NomUniteValide(ANomService)) return EtatServiceInconnu;
  std::string sortie;
  if (!Systemctl({"show", "--property=LoadState", "--property=ActiveState", NomUniteService(ANomService)}, &sortie))
    return EtatServiceInconnu;
  std::string charge, actif;
  std::istringstream lignes(sortie);
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.rfind("LoadState=", 0) == 0) charge = ligne.substr(10);
    if (ligne.rfind("ActiveState=", 0) == 0) actif = ligne.substr(12);
  }
  if (actif == "active") return EtatServiceLance;
  if (actif == "activating") return EtatServiceDemarrage;
  if (actif == "deactivating") return EtatServiceArret;
  if (actif == "reloading") return EtatServiceRecharge;
  if (charge.empty() || charge == "not-found") return EtatServiceInconnu;
  if (actif == "inactive" || actif == "failed") return EtatServiceArrete;
  return EtatServiceInconnu;
}

bool TServiceControlManager::DemarrerServiceNT(const std::string& ANomService) {
  if (!ExigerAdministrateurWindows() || !NomUniteValide(ANomService)) return false;
  return Systemctl({"start", "--no-block", NomUniteService(ANomService)});
}

bool TServiceControlManager::StopperServiceNT(const std::string& ANomService) {
  if (!ExigerAdministrateurWindows() || !NomUniteValide(ANomService)) return false;
  return Systemctl({"stop", "--no-block", NomUniteService(ANomService)});
}

bool TServiceControlManager::ChercherServicesKorvo(std::vector<std::string>& AIdentsSvc,
                                                   std::vector<std::string>& ATitresSvc, const std::string& AFichierExe,
                                                   const std::string& ACritereTitre) {
  TListeServices liste;
  if (!liste.Charger()) return false;
  const std::string exe = EnMinusculesAscii(AFichierExe), exeCite = "\"" + exe;
  bool trouve = false;
  for (int32_t i = 1; i <= liste.Nombre(); ++i) {
    const TUniteServiceKorvo& s = *liste.GetService(i);
    if (s.Titre.rfind(PrefixeTitreServicesKorvo, 0) != 0) continue;
    if (!ACritereTitre.empty() && s.Titre.find(ACritereTitre) == std::string::npos) continue;
    if (!exe.empty()) {
      const std::string commande = EnMinusculesAscii(s.Commande);
      if (commande.rfind(exe, 0) != 0 && commande.rfind(exeCite, 0) != 0) continue;
    }
    AIdentsSvc.push_back(s.Nom);
    ATitresSvc.push_back(s.Titre);
    trouve = true;
  }
  return trouve;
}

bool TServiceControlManager::IlExisteUnServiceKorvo() {
  std::vector<std::string> noms, titres;
  return ChercherServicesKorvo(noms, titres, {}, {});
}

bool TServiceControlManager::IlExisteUnServiceKorvo(const std::string& ACritereTitre, const std::string& AFichierExe) {
  std::vector<std::string> noms, titres;
  return ChercherServicesKorvo(noms, titres, AFichierExe, ACritereTitre);
}

void TServiceControlManager::DesinstallerServicesKorvo(const std::string& ACritereTitre, std::string& AMessage) {
  AMessage.clear();
  std::vector<std::string> noms, titres;
  ChercherServicesKorvo(noms, titres, {}, ACritereTitre);
  for (size_t i = 0; i < noms.size(); ++i) {
    DesinstallerServiceNT(noms[i]);
    std::this_thread::sleep_for(std::chrono::milliseconds(gPauseApresSuppression.load()));
    const TChaineRessource* ligne = nullptr;
    switch (EtatDuServiceNT(noms[i])) {
      case EtatServiceInconnu:
        ligne = &ServiceControlManager_RS_Supprime;
        break;
      case EtatServiceArrete:
        ligne = &ServiceControlManager_RS_Arrete;
        break;
      case EtatServiceDemarrage:
        ligne = &ServiceControlManager_RS_EnDemarrage;
        break;
      case EtatServiceArret:
        ligne = &ServiceControlManager_RS_EnArret;
        break;
      case EtatServiceLance:
        ligne = &ServiceControlManager_RS_Lance;
        break;
      default:
        ligne = &ServiceControlManager_RS_EnRedemarrage;
        break;
    }
    if (!AMessage.empty()) AMessage += "\r\n";
    AMessage += Format(*ligne, {titres[i]});
  }
}

void TServiceControlManager::SetPauseApresSuppression(int32_t AMillisecondes) {
  gPauseApresSuppression = AMillisecondes;
}

bool LireTexteUnite(std::string_view ATexte, std::string& ATitre, std::string& ACommande) {
  bool titre = false, commande = false;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string_view::npos) fin = ATexte.size();
    std::string_view ligne = ATexte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    if (!titre && ligne.rfind("Description=", 0) == 0) {
      ATitre = std::string(ligne.substr(12));
      titre = true;
    } else if (!commande && ligne.rfind("ExecStart=", 0) == 0) {
      ACommande = std::string(ligne.substr(10));
      commande = true;
    }
    debut = fin + 1;
  }
  return titre || commande;
}

bool TListeServices::Charger() {
  FServices.clear();
  std::error_code e;
  fs::directory_iterator it(TServiceControlManager::DossierUnites(), e);
  if (e) return false;
  for (const auto& entree : it) {
    const std::string nom = entree.path().filename().string();
    if (!SeTermine(nom, ".service") || !NomUniteValide(nom)) continue;
    std::string texte;
    if (!LireFichierBorne(entree.path(), texte)) continue;
    TUniteServiceKorvo s;
    s.Nom = nom.substr(0, nom.size() - 8);
    if (!LireTexteUnite(texte, s.Titre, s.Commande)) continue;
    FServices.push_back(std::move(s));
  }
  std::sort(FServices.begin(), FServices.end(),
            [](const TUniteServiceKorvo& a, const TUniteServiceKorvo& b) { return a.Nom < b.Nom; });
  return true;
}

const TUniteServiceKorvo* TListeServices::GetService(int32_t AIndice) const {
  if (AIndice < 1 || AIndice > Nombre()) return nullptr;
  return &FServices[static_cast<size_t>(AIndice - 1)];
}

}  // namespace korvo
