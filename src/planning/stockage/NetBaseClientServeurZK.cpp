#include "planning/stockage/NetBaseClientServeurZK.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// "Zekora 11.0": the product and the version on two numbers.
std::string TexteVersion(const TypeVersion& version) { return "Zekora " + TypeVersion::Create(version, 2).EnChaine(); }

// The folders and files under a folder, relative to it, each folder before its content; false when the folder
// cannot be listed whole. Links to folders are not followed; links to files are copied as files.
bool ListerContenu(const fs::path& dossier, std::vector<fs::path>& dossiers, std::vector<fs::path>& fichiers) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path relatif = it->path().lexically_relative(dossier);
    std::error_code genre;
    if (!it->is_symlink(genre) && it->is_directory(genre))
      dossiers.push_back(relatif);
    else if (it->is_regular_file(genre))
      fichiers.push_back(relatif);
  }
  return !ec;
}

}  // namespace

std::string RepertoireFichiersExternes(const std::string& cheminBase) {
  const fs::path p(cheminBase);
  return (p.parent_path() / p.stem()).string();
}

bool CopierRepertoireSur(const std::string& source, const std::string& cible, IProgression* fenetre) {
  std::vector<fs::path> dossiers, fichiers;
  if (!ListerContenu(source, dossiers, fichiers)) return false;
  if (fenetre) fenetre->SetValeurMax(static_cast<uint32_t>(fichiers.size()));
  std::error_code ec;
  const fs::path temporaire = fs::path(cible).concat(".copie~");
  fs::remove_all(temporaire, ec);
  fs::create_directories(temporaire, ec);
  if (ec) return false;
  // The incomplete copy goes, also when the window fails.
  TGardeSortie nettoyage([&temporaire] {
    std::error_code ignore;
    fs::remove_all(temporaire, ignore);
  });
  for (const fs::path& d : dossiers) {
    fs::create_directories(temporaire / d, ec);
    if (ec) return false;
  }
  for (const fs::path& f : fichiers) {
    if (!fs::copy_file(fs::path(source) / f, temporaire / f, fs::copy_options::overwrite_existing, ec)) return false;
    if (fenetre) fenetre->Progresser(1);
  }
  // The complete copy replaces the target: the old folder is moved aside first, then dropped.
  const fs::path ancien = fs::path(cible).concat(".ancien~");
  fs::remove_all(ancien, ec);
  const bool existait = fs::exists(cible, ec);
  if (existait) {
    fs::rename(cible, ancien, ec);
    if (ec) return false;
  }
  fs::rename(temporaire, cible, ec);
  if (ec) {
    std::error_code ignore;
    if (existait) fs::rename(ancien, cible, ignore);
    return false;
  }
  nettoyage.Annuler();
  fs::remove_all(ancien, ec);
  return true;
}

TNetBaseClientServeurZK::~TNetBaseClientServeurZK() = default;

int32_t TNetBaseClientServeurZK::ControlerVersionFichier(int32_t classeTrouvee, TRef<IResultat>& erreurs,
                                                         const TypeVersion& version, TypeClasseNetFormatter classe) {
  // The later-version refusal of every base (the program's schema version, on three numbers).
  int32_t resultat = TNetBase::ControlerVersionFichier(classeTrouvee, erreurs, version, classe);
  if (resultat != kLectureSansAvis) return resultat;
  if (classeTrouvee != kVersionLue || !classe ||
      (classe != ClasseSupFormatterZekMonoFichier() && classe != ClasseSupFormatterSMPMultiFichier() &&
       classe != ClasseNetDataBaseFormatterZK7()))
    return resultat;
  TRef<IInformationApplication> information = GetInformationApplication();
  const TypeVersion programme = information ? information->GetVersion() : GetVersionProgramme();
  const int32_t m = static_cast<int32_t>(programme.VersionMajeure()) - 3;
  if (static_cast<int32_t>(version.VersionMajeure()) < m) {
    AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase),
                      Format(NetBaseClientServeurZK_RS_VersionTropAncienne,
                             {TexteVersion(programme), TexteVersion(version),
                              TexteVersion(TypeVersion::Create({static_cast<uint8_t>(m)}, programme.NomApplication))}));
    return kLectureRefusee;
  }
  // A base older than the program is converted on opening: by an administrator in modification only.
  if (TypeVersion::ComparerNumeros(version.Numeros, TypeVersion::Create(programme, 3).Numeros) < 0 &&
      !(FDroitConversion && FDroitConversion->EstAdministrateurEnModification())) {
    AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase),
                      LireChaine(NetBaseClientServeurZK_RS_ConversionAdministrateur));
    return kLectureRefusee;
  }
  // The layouts this base was prepared for must read the file.
  if (!StructuresCompatibles(version))
    return TNetBaseZK::ControlerVersionFichier(classeTrouvee, erreurs, version, classe);
  return kLectureAcceptee;
}

void TNetBaseClientServeurZK::ApresLecture(TRef<IResultat>& erreurs) {
  TNetBaseZK::ApresLecture(erreurs);
  if (TypeVersion::ComparerNumeros(GetVersionLue().Numeros, std::vector<uint8_t>{9, 0, 0}) >= 0) return;
  TRef<IInterface> c = Dictionnaire().Get(kConvertisseurDemandeReservationAvant900);
  auto* convertisseur = dynamic_cast<IConvertisseurDemandeReservationAvant900*>(c.get());
  if (!convertisseur || !convertisseur->AvecRaisons()) return;
  if (AfficherMessageSimple(true, convertisseur->Rapport(), LireChaine(NetBaseClientServeurZK_RS_TitreConversion),
                            GenreMessageConfirmation, BoutonOui | BoutonNon, nullptr, true, true) == mrNo)
    throw EExceptionAbandonLecture(nullptr, TypeCodeAbandonLecture::ResterSilencieux);
}

void TNetBaseClientServeurZK::ApresEnregistrerSous(const std::string& cheminPrecedent) {
  TNetBaseZK::ApresEnregistrerSous(cheminPrecedent);
  if (cheminPrecedent.empty()) return;
  const std::string source = RepertoireFichiersExternes(cheminPrecedent);
  const std::string cible = RepertoireFichiersExternes(GetChemin());
  if (source == cible) return;
  std::error_code ec;
  if (!fs::is_directory(source, ec)) return;
  TPatience patience(LireChaine(NetBaseClientServeurZK_RS_CopieFichiersExternes));
  if (!CopierRepertoireSur(source, cible, patience.Fenetre()))
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(NetBaseClientServeurZK_RS_CopieRepertoireImpossible, {source, cible}));
}

}  // namespace korvo
