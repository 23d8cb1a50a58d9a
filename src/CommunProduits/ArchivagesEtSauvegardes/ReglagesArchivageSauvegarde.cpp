#include "CommunProduits/ArchivagesEtSauvegardes/ReglagesArchivageSauvegarde.h"

#include <sys/vfs.h>

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// The magic numbers of statfs(2) for the network and user-space file systems.
constexpr int64_t kNFS = 0x6969;
constexpr int64_t kSMB = 0x517B;
constexpr int64_t kSMB2 = 0xFE534D42;
constexpr int64_t kCIFS = 0xFF534D42;
constexpr int64_t kFUSE = 0x65735546;

}  // namespace

std::string TexteNombreSauvegardes(int32_t AFrequence) {
  if (AFrequence < 2) return LireChaine(ReglagesArchivageSauvegarde_RS_UneSauvegarde);
  return Format(ReglagesArchivageSauvegarde_RS_NSauvegardes, {AFrequence});
}

TDateTime DateProchainArchivage(TDateTime AHeure, TDateTime AMaintenant) {
  TDateTime prochain = DatePart(AMaintenant) + HeurePart(AHeure).Valeur();
  if (prochain < AMaintenant) prochain += 1.0;
  return prochain;
}

bool NombreArchivesAdmis(int32_t ANombre) { return ANombre >= kNombreArchivesMin && ANombre <= kNombreArchivesMax; }

std::string TexteNombreArchivesInvalide() {
  return LireChaine(ReglagesArchivageSauvegarde_RS_ValeurInvalide) + " " + std::to_string(kNombreArchivesMin) + " " +
         LireChaine(ReglagesArchivageSauvegarde_RS_Et) + " " + std::to_string(kNombreArchivesMax) + ".";
}

bool RepertoireSurReseau(const std::string& ARepertoire) {
  std::filesystem::path chemin(ARepertoire);
  std::error_code ec;
  while (!chemin.empty() && !std::filesystem::exists(chemin, ec)) {
    if (chemin == chemin.parent_path()) break;
    chemin = chemin.parent_path();
  }
  struct statfs infos {};
  if (chemin.empty() || ::statfs(chemin.c_str(), &infos) != 0) return false;
  const auto type = static_cast<int64_t>(static_cast<uint32_t>(infos.f_type));
  return type == kNFS || type == kSMB || type == kSMB2 || type == kCIFS || type == kFUSE;
}

}  // namespace korvo
