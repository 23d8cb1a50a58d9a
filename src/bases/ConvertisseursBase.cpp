#include "bases/ConvertisseursBase.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/GreffonConversionBase.h"
#include "bases/moteur/ExceptionsNetBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// The largest image a plug-in may answer (what a base file may hold).
constexpr size_t kTailleMaximale = size_t{2} << 30;
constexpr size_t kTailleEntete = 276;

std::string& Dossier() {
  static std::string dossier;
  return dossier;
}
std::string& FichierSupplementaire() {
  static std::string fichier;
  return fichier;
}

std::string DossierProgramme() {
  std::error_code ec;
  const fs::path programme = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : programme.parent_path().string();
}

void Journaliser(const std::string& message) {
  try {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteErreur), message, {}, 1);
  } catch (...) {
  }
}

// Owned by root or by the program's user, and writable by neither group nor others.
std::string ControlerProprietaire(const struct stat& s) {
  if (s.st_uid != 0 && s.st_uid != geteuid()) return "propriétaire non autorisé";
  if (s.st_mode & (S_IWGRP | S_IWOTH)) return "modifiable par d'autres utilisateurs";
  return {};
}

class TBibliotheque {
 public:
  explicit TBibliotheque(void* poignee) : FPoignee(poignee) {}
  ~TBibliotheque() {
    if (FPoignee) dlclose(FPoignee);
  }
  TBibliotheque(const TBibliotheque&) = delete;
  TBibliotheque& operator=(const TBibliotheque&) = delete;
  void* Symbole(const char* nom) const { return FPoignee ? dlsym(FPoignee, nom) : nullptr; }

 private:
  void* FPoignee;
};

}  // namespace

void TConvertisseursBase::DefinirDossier(std::string dossier) { Dossier() = std::move(dossier); }

void TConvertisseursBase::DefinirFichierSupplementaire(std::string fichier) {
  FichierSupplementaire() = std::move(fichier);
}

std::vector<std::string> TConvertisseursBase::Candidats() {
  std::vector<std::string> candidats;
  const std::string dossier = Dossier().empty() ? DossierProgramme() : Dossier();
  std::error_code ec;
  if (!dossier.empty())
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string nom = it->path().filename().string();
      if (nom.size() > 13 && nom.starts_with("libConvBase") && nom.ends_with(".so"))
        candidats.push_back(it->path().string());
    }
  std::sort(candidats.begin(), candidats.end());
  if (!FichierSupplementaire().empty()) candidats.push_back(FichierSupplementaire());
  return candidats;
}

std::string TConvertisseursBase::Refus(const std::string& chemin) {
  struct stat fichier {};
  if (lstat(chemin.c_str(), &fichier) != 0) return "fichier introuvable";
  if (!S_ISREG(fichier.st_mode)) return "pas un fichier ordinaire";
  if (std::string refus = ControlerProprietaire(fichier); !refus.empty()) return refus;
  const std::string dossier = fs::absolute(chemin).parent_path().string();
  struct stat parent {};
  if (stat(dossier.c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode)) return "dossier introuvable";
  if (std::string refus = ControlerProprietaire(parent); !refus.empty()) return "dossier " + refus;
  return {};
}

std::optional<std::vector<uint8_t>> TConvertisseursBase::Convertir(const std::string& chemin) {
  const std::vector<std::string> candidats = Candidats();
  if (candidats.empty()) return std::nullopt;
  std::vector<uint8_t> entete(kTailleEntete);
  {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return std::nullopt;
    fichier.read(reinterpret_cast<char*>(entete.data()), static_cast<std::streamsize>(entete.size()));
    entete.resize(static_cast<size_t>(fichier.gcount()));
  }
  for (const std::string& candidat : candidats) {
    if (std::string refus = Refus(candidat); !refus.empty()) {
      Journaliser(Format(ConvertisseursBase_RS_GreffonRefuse, {candidat, refus}));
      continue;
    }
    TBibliotheque bibliotheque(dlopen(candidat.c_str(), RTLD_NOW | RTLD_LOCAL));
    auto versionEstGeree = reinterpret_cast<TypeVersionEstGeree>(bibliotheque.Symbole(KORVO_GREFFON_VERSION_EST_GEREE));
    auto convertir = reinterpret_cast<TypeConvertir>(bibliotheque.Symbole(KORVO_GREFFON_CONVERTIR));
    auto liberer = reinterpret_cast<TypeLibererMemoire>(bibliotheque.Symbole(KORVO_GREFFON_LIBERER_MEMOIRE));
    if (!versionEstGeree || !convertir || !liberer) {
      const char* erreur = dlerror();
      Journaliser(Format(ConvertisseursBase_RS_GreffonInutilisable, {candidat, erreur ? erreur : "symbole absent"}));
      continue;
    }
    if (versionEstGeree(entete.data(), entete.size()) == 0) continue;
    std::ifstream fichier(chemin, std::ios::binary);
    std::vector<uint8_t> image{std::istreambuf_iterator<char>(fichier), {}};
    uint8_t* resultat = nullptr;
    size_t taille = 0;
    const int32_t code = convertir(image.data(), image.size(), &resultat, &taille);
    if (code != 0 || !resultat || taille > kTailleMaximale) {
      if (resultat) liberer(resultat);
      LeverErreurNet<EExceptionLectureFichier>(
          Format(ConvertisseursBase_RS_ConversionEchouee, {chemin, candidat, static_cast<int64_t>(code)}));
    }
    std::vector<uint8_t> converti(resultat, resultat + taille);
    liberer(resultat);
    return converti;
  }
  return std::nullopt;
}

}  // namespace korvo
