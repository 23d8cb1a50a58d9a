// The file-name operations of TNetBase: the associated folder, deletion and renaming of a base with its
// companions, save-as and copies with companions.
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/NetBase.h"
#include "bases/UtilitairesNomFichierBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {
bool MemeFichier(const std::string& a, const std::string& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::weakly_canonical(fs::path(a), ec) == fs::weakly_canonical(fs::path(b), ec);
}

std::string AvecExtension(const std::string& chemin, std::string_view extension) {
  return fs::path(chemin).replace_extension(extension).string();
}
}  // namespace

std::string TNetBase::RepertoireAssocie(const std::string& chemin) {
  // Without a stem the folder would be the base file's own folder: no associated folder then.
  if (RadicalNomFichier(chemin).empty()) return {};
  return NettoyerNomFichier(chemin);
}

bool TNetBase::SupprimerFichiersEtRepertoireBase(const std::string& chemin) {
  SupprimerFichiersBase(chemin);
  std::error_code ec;
  bool reussi = !fs::exists(chemin, ec);
  for (std::string_view ext : ExtensionsFichiersBase()) reussi = !fs::exists(AvecExtension(chemin, ext), ec) && reussi;
  const std::string repertoire = RepertoireAssocie(chemin);
  if (!repertoire.empty() && fs::is_directory(repertoire, ec) && !fs::is_symlink(repertoire, ec)) {
    fs::remove_all(repertoire, ec);
    reussi = !ec && reussi;
  }
  return reussi;
}

void TNetBase::RenommerFichiersBase(const std::string& source, const std::string& cible) {
  DeplacerFichiersBase(source, cible);
  const std::string ancien = RepertoireAssocie(source);
  const std::string nouveau = RepertoireAssocie(cible);
  std::error_code ec;
  if (ancien.empty() || nouveau.empty() || ancien == nouveau || !fs::is_directory(ancien, ec)) return;
  fs::rename(ancien, nouveau, ec);
  if (ec) LeverErreurNet<EExceptionEcritureFichier>(LireChaine(NetBase_RS_ErreurRenommageRepertoire));
}

std::string TNetBase::CheminFichierUtilisateur(uint32_t utilisateur, uint8_t produit, bool impression) const {
  const std::string repertoire = RepertoireAssocie(GetChemin());
  if (GetChemin().empty() || repertoire.empty()) return {};
  const char* extension = impression ? "imp" : "util";
  const fs::path dossier = fs::path(repertoire) / "UTILISATEURS";
  const fs::path chemin = dossier / Format("%.2x_%.8x_%.2x.%s", {0, utilisateur, produit, extension});
  const fs::path ancien = dossier / Format("%.2x_%.8x.%s", {0, utilisateur, extension});
  std::error_code ec;
  return (!fs::exists(chemin, ec) && fs::exists(ancien, ec) ? ancien : chemin).string();
}

TRef<IResultat> TNetBase::EcrireCopie(const std::string& chemin, const std::vector<std::string>& extensions) {
  TRef<IResultat> erreurs = EcrireCopie(chemin);
  if (erreurs && MemeFichier(chemin, GetChemin())) return erreurs;
  std::error_code ec;
  for (const std::string& ext : extensions) {
    const std::string cible = AvecExtension(chemin, ext);
    const std::string source = GetChemin().empty() ? std::string() : AvecExtension(GetChemin(), ext);
    if (!source.empty() && fs::exists(source, ec)) {
      if (!CopierFichier(source, cible, true))
        AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase),
                          Format(FichierNetBase_RS_CopieImpossible, {source, cible}));
    } else {
      fs::remove(cible, ec);
    }
  }
  return erreurs;
}

TRef<IResultat> TNetBase::EnregistrerSous(const std::string& chemin) {
  RefuserSiHorsService();
  if (MemeFichier(chemin, GetChemin())) return Ecrire();
  Signaler(evt_DebutEnregistrerSous);
  const std::string source = GetChemin();
  TRef<IResultat> erreurs;
  // The new image is complete on disk before anything named like the target is touched.
  std::vector<uint8_t> image = EcrireDansOctets(erreurs);
  EcrireFichierDurable(chemin, image.data(), image.size(), 0);
  std::error_code ec;
  if (!source.empty())
    for (std::string_view ext : ExtensionsFichiersBase()) {
      const std::string compagnon = AvecExtension(source, ext);
      if (fs::exists(compagnon, ec)) CopierFichier(compagnon, AvecExtension(chemin, ext), true);
    }
  TypeModeOuvertureFichier mode = GetModeOuverture();
  if (mode == GOF_Aucun || mode == GOF_LectureSeule || mode == GOF_LectureSeuleExclusive) mode = GOF_LectureEcriture;
  // Creer opens the file just written, then writes the base over it in full (again through a renamed
  // temporary), which also clears the pending changes.
  TRef<IResultat> ecriture = Creer(chemin, mode);
  if (ecriture) AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase), ecriture.get());
  try {
    ApresEnregistrerSous(source);
  } catch (const std::exception& e) {
    AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase), ResultatDeLException(e).get());
  }
  Signaler(evt_FinEnregistrerSous);
  return erreurs;
}

}  // namespace korvo
