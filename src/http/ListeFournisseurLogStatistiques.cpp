#include "http/ListeFournisseurLogStatistiques.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

bool LireOctets(const fs::path& aChemin, std::string& aOctets) {
  std::ifstream flux(aChemin, std::ios::binary);
  if (!flux) return false;
  aOctets.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
  return !flux.bad();
}

// Empty when the file is in place (or there is none to take), else what went wrong.
std::string TransfererFichier(IFournisseurLogStatistiques* aFournisseur, const std::string& ADirectory,
                              const std::string& aNomRepertoire) {
  const fs::path source(TPath::VersLocal(aFournisseur->GetFichierLogHier()));
  std::error_code erreur;
  if (source.empty() || !fs::is_regular_file(source, erreur)) return {};
  const fs::path dossier =
      fs::path(TPath::VersLocal(ADirectory)) / aNomRepertoire / TPath::VersLocal(aFournisseur->GetNomRepertoire());
  fs::create_directories(dossier, erreur);
  if (erreur || !fs::is_directory(dossier, erreur))
    return Format(ListeFournisseurLogStatistiques_RS_ErreurCreationRepertoire, {dossier.string()});
  const fs::path cible = dossier / source.filename();
  // The copy replaces the previous one whole or leaves it as it was.
  std::string octets;
  if (!LireOctets(source, octets) || !plateforme::RemplacerFichierAtomique(cible, octets, nullptr, 0640, 0750))
    return Format(ListeFournisseurLogStatistiques_RS_ErreurCopie, {source.string(), cible.string()});
  return {};
}

}  // namespace

TListeFournisseurLogStatistiques::TListeFournisseurLogStatistiques(std::string ANomRepertoire)
    : TObjetInterfacable(true), FNomRepertoire(std::move(ANomRepertoire)) {}

int32_t TListeFournisseurLogStatistiques::Ajouter(IInterface* aFournisseur) {
  TRef<IFournisseurLogStatistiques> fournisseur = Supports<IFournisseurLogStatistiques>(aFournisseur);
  if (!fournisseur) return -1;
  FFournisseurs.push_back(std::move(fournisseur));
  return GetNombre() - 1;
}

int32_t TListeFournisseurLogStatistiques::Enlever(IInterface* aFournisseur) {
  const TRef<IFournisseurLogStatistiques> fournisseur = Supports<IFournisseurLogStatistiques>(aFournisseur);
  for (size_t i = 0; fournisseur && i < FFournisseurs.size(); ++i)
    if (FFournisseurs[i] == fournisseur) {
      FFournisseurs.erase(FFournisseurs.begin() + static_cast<std::ptrdiff_t>(i));
      return static_cast<int32_t>(i);
    }
  return -1;
}

TRef<IFournisseurLogStatistiques> TListeFournisseurLogStatistiques::GetFournisseur(int32_t aIndice) {
  if (aIndice < 0 || aIndice >= GetNombre()) return {};
  return FFournisseurs[aIndice];
}

void TListeFournisseurLogStatistiques::TransfererLogHier(const std::string& ADirectory) {
  // A copy: a provider may leave the list while its file is copied.
  const std::vector<TRef<IFournisseurLogStatistiques>> fournisseurs = FFournisseurs;
  for (const TRef<IFournisseurLogStatistiques>& fournisseur : fournisseurs) {
    std::string message;
    try {
      message = TransfererFichier(fournisseur.get(), ADirectory, FNomRepertoire);
    } catch (const Exception& e) {
      message = e.Message();
    }
    if (message.empty()) continue;
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteErreur), message, "TransfererLogHier",
                                1);
  }
}

}  // namespace korvo
