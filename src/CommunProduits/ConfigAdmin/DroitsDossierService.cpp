#include "CommunProduits/ConfigAdmin/DroitsDossierService.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "CommunProduits/ConfigAdmin/EditeurAcl.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Echouer(const fs::path& ADossier, int ACode, const std::string& ATexte) {
  throw Exception(Format(DroitsDossierService_RS_Echec, {ADossier.string(), static_cast<int64_t>(ACode), ATexte}));
}

}  // namespace

void OuvrirDossierAuGroupeService(const fs::path& ADossier) {
  const std::string compte = TServiceControlManager::CompteService();
  std::vector<char> tampon(16384);
  passwd p{};
  passwd* utilisateur = nullptr;
  const int erreurCompte = getpwnam_r(compte.c_str(), &p, tampon.data(), tampon.size(), &utilisateur);
  if (!utilisateur) Echouer(ADossier, erreurCompte ? erreurCompte : ENOENT, "compte " + compte + " inconnu");
  const uid_t uid = utilisateur->pw_uid;
  const gid_t gid = utilisateur->pw_gid;
  std::vector<char> tamponGroupe(16384);
  group g{};
  group* groupe = nullptr;
  getgrgid_r(gid, &g, tamponGroupe.data(), tamponGroupe.size(), &groupe);
  const std::string nomGroupe = groupe ? groupe->gr_name : std::to_string(gid);

  std::error_code e;
  fs::create_directories(ADossier, e);
  if (e) Echouer(ADossier, e.value(), e.message());
  if (::chown(ADossier.c_str(), uid, gid) != 0) Echouer(ADossier, errno, std::strerror(errno));
  try {
    // The current entries kept, the group's replaced; a folder without default list inherits its own entries.
    std::istringstream lignes(TEditeurAcl::LireAcl(ADossier));
    std::string acces, defaut, ligne;
    const std::string entree = "group:" + nomGroupe + ":";
    while (std::getline(lignes, ligne)) {
      if (ligne.empty() || ligne.starts_with(entree) || ligne.starts_with("default:" + entree)) continue;
      (ligne.starts_with("default:") ? defaut : acces) += ligne + "\n";
    }
    if (defaut.empty()) {
      std::istringstream propres(acces);
      while (std::getline(propres, ligne)) defaut += "default:" + ligne + "\n";
    }
    TEditeurAcl::EcrireAcl(ADossier, acces + entree + "rwx\n" + defaut + "default:" + entree + "rwx\n");
  } catch (const Exception& x) {
    Echouer(ADossier, errno ? errno : EINVAL, x.Message());
  }
}

}  // namespace korvo
