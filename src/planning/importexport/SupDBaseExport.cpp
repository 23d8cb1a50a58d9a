#include "planning/importexport/SupDBaseExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/importexport/I_ChoixParPanneau.h"
#include "planning/importexport/SupDBaseTaviron.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "platform/SystemeFichiers.h"
#include "tables/I_TransactionBase.h"

namespace korvo {

namespace fs = std::filesystem;

bool DossierExportTavironValide(const fs::path& ADossier) {
  if (ADossier.empty() || !ADossier.is_absolute()) return false;
  for (const fs::path& partie : ADossier)
    if (partie == "..") return false;
  std::error_code erreur;
  return fs::is_directory(ADossier, erreur);
}

void FixerPeriodeExportTaviron(const TBaseXiZK& ABase, TDateTime ADebut, TDateTime AFin, const TypeDomaine& ASemaines,
                               bool AEstDossier) {
  const TParametresTemps& temps = *ABase.ParametresTemps;
  const TDateTime premiere = DatePart(temps.GetPremiereDate());
  const TDateTime derniere = DatePart(temps.DerniereDate());
  TPeriodeExportTaviron& p = PeriodeExportTaviron();
  p.Debut = DatePart(ADebut);
  if (p.Debut < premiere || p.Debut > derniere) p.Debut = premiere;
  if (AEstDossier) {
    p.Fin = DatePart(AFin);
    if (p.Fin > derniere || p.Fin < p.Debut) p.Fin = derniere;
  } else {
    p.Fin = derniere;
  }
  p.Semaines = ASemaines;
}

namespace {

std::string LireFichier(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  if (!flux) throw EEcritureTaviron(Format(SupDBaseExport_RS_EcritureImpossible, {AChemin.string(), "lecture"}));
  std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  if (flux.bad()) throw EEcritureTaviron(Format(SupDBaseExport_RS_EcritureImpossible, {AChemin.string(), "lecture"}));
  return octets;
}

[[noreturn]] void EchecEcriture(const fs::path& AChemin, int AErreur) {
  throw EEcritureTaviron(Format(SupDBaseExport_RS_EcritureImpossible, {AChemin.string(), std::strerror(AErreur)}));
}

// The file replaced whole: the bytes written to a hidden file beside it and synced, renamed over it, the folder
// synced; on failure the hidden file is removed and the previous file stays. Through the file seam, so that the
// fault tests reach every call.
void Remplacer(const fs::path& AChemin, std::string_view AOctets) {
  plateforme::ISystemeFichiers& systeme = plateforme::SystemeFichiers();
  const fs::path temporaire =
      AChemin.parent_path() / ("." + AChemin.filename().string() + ".tmp" + std::to_string(::getpid()));
  const int fd = systeme.Ouvrir(temporaire.string(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) EchecEcriture(AChemin, errno);
  auto abandonner = [&](int AErreur) {
    ::close(fd);
    ::unlink(temporaire.c_str());
    EchecEcriture(AChemin, AErreur);
  };
  if (::fchmod(fd, 0644) != 0) abandonner(errno);
  size_t ecrits = 0;
  while (ecrits < AOctets.size()) {
    const ssize_t n = systeme.Ecrire(fd, AOctets.data() + ecrits, AOctets.size() - ecrits, static_cast<off_t>(ecrits));
    if (n <= 0) abandonner(n < 0 ? errno : EIO);
    ecrits += static_cast<size_t>(n);
  }
  if (systeme.Forcer(fd, true) != 0) abandonner(errno);
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(temporaire.c_str());
    EchecEcriture(AChemin, e);
  }
  if (systeme.Renommer(temporaire.string(), AChemin.string()) != 0) {
    const int e = errno;
    ::unlink(temporaire.c_str());
    EchecEcriture(AChemin, e);
  }
  if (systeme.ForcerDossier(AChemin.parent_path().string()) != 0) EchecEcriture(AChemin, errno);
}

std::string Octets(IFluxImportExport& AFlux) {
  TStream* flux = AFlux.GetFlux();
  if (!flux) return {};
  std::string octets(static_cast<size_t>(flux->GetSize()), '\0');
  flux->SetPosition(0);
  if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

void AfficherErreurGeneration() {
  AfficherMessageSimple(true, LireChaine(SupDBaseExport_RS_ErreurGeneration), {}, GenreMessageInformation, 0);
}

// The progress of a run: shown from its creation, hidden by Fermer or at the end of the scope.
class TProgressionRun {
 public:
  TProgressionRun() : FProgression(CreerProgression(LireChaine(SupDBaseExport_RS_Preparation))) {
    FProgression->Afficher();
  }
  ~TProgressionRun() { Fermer(); }
  void Texte(const std::string& ATexte) {
    if (FProgression) FProgression->SetTitre(ATexte);
  }
  void Fermer() {
    if (FProgression) FProgression->Masquer();
    FProgression = nullptr;
  }

 private:
  TRef<IProgression> FProgression;
};

}  // namespace

void EcrireFluxDansRepertoire(ICollectionFluxImportExport& ACollection, const fs::path& ADossier) {
  if (!DossierExportTavironValide(ADossier))
    throw EEcritureTaviron(Format(SupDBaseExport_RS_DossierIncorrect, {ADossier.string()}));
  for (const TRef<IFluxImportExport>& flux : ACollection.GetEnumerateur()) {
    const fs::path chemin = ADossier / flux->GetNomFichier();
    std::error_code erreur;
    if (fs::exists(chemin, erreur)) {
      fs::path sauvegarde = chemin;
      sauvegarde.replace_extension(".bak");
      Remplacer(sauvegarde, LireFichier(chemin));
    }
    Remplacer(chemin, Octets(*flux));
  }
}

bool GenererFichiersTaviron(TBaseXiZK& ABase, const fs::path& ADossier) {
  const TRef<ICollectionFluxImportExport> collection = CreerFichiersDBaseTaviron(ABase);
  if (!collection) return false;
  try {
    EcrireFluxDansRepertoire(*collection, ADossier);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("ImportExport", "GenererFichiersTaviron");
    return false;
  }
  return true;
}

bool ExporterVersTavironDansRepertoire(TBaseXiZK& ABase, const fs::path& ADossier, const TypeDomaine& ASemaines,
                                       TypeModeGroupesTaviron AMode, TDateTime ADebut, TDateTime AFin,
                                       TListeGroupesEtCompositions& AListe, bool& AConserver) {
  AConserver = true;
  if (!DossierExportTavironValide(ADossier)) {
    const std::string texte = Format(SupDBaseExport_RS_DossierIncorrect, {ADossier.string()});
    JournaliserEchec("ImportExport", "ExporterVersTavironDansRepertoire", texte);
    AfficherMessageSimple(true, LireChaine(SupDBaseExport_RS_ErreurGeneration) + "\n" + texte, {},
                          GenreMessageInformation, 0);
    return false;
  }
  FixerPeriodeExportTaviron(ABase, ADebut, AFin, ASemaines, true);
  TEnsembleNumeros crees;
  bool ok = false;
  {
    TRef<ITransactionBase> transaction = ABase.CreerTransaction(true);
    CoursExportesTaviron().clear();
    DebutPlacementEnCours();
    TProgressionRun progression;
    auto nettoyer = [&] {
      progression.Fermer();
      CoursExportesTaviron().clear();
      FinPlacementEnCours();
      transaction->Rollback();
    };
    try {
      CalculerGroupesEtCompositions(ABase, AListe, crees);
      progression.Texte(LireChaine(SupDBaseExport_RS_EnCours));
      ok = GenererFichiersTaviron(ABase, ADossier);
    } catch (...) {
      nettoyer();
      throw;
    }
    nettoyer();
  }
  bool conserver = true, supprimer = false;
  if (AMode == MGT_Demander && !crees.empty())
    DemanderChoixParPanneau(LireChaine(SupDBaseExport_RS_QuestionGroupes),
                            LireChaine(SupDBaseExport_RS_ConserverGroupes),
                            LireChaine(SupDBaseExport_RS_SupprimerGroupes), true,
                            LireChaine(SupDBaseExport_RS_TitreGroupes), supprimer, conserver, true, true, true);
  AConserver = AMode == MGT_Supprimer ? false : AMode == MGT_Conserver ? true : conserver;
  if (!ok) AfficherErreurGeneration();
  return ok;
}

bool LancerExportTavironRepertoire(TBaseXiZK& ABase, const fs::path& ADossier, TypeModeGroupesTaviron AMode,
                                   TListeGroupesEtCompositions& AListe, TDateTime ADebut) {
  bool conserver = true;
  return ExporterVersTavironDansRepertoire(ABase, ADossier, DomaineAnneeComplete, AMode, ADebut,
                                           ABase.ParametresTemps->DerniereDate(), AListe, conserver);
}

void PreparerExportTavironHeberge(TBaseXiZK& ABase, TListeGroupesEtCompositions& AListe,
                                  TRef<ICollectionFluxImportExport>& ACollection, TDateTime ADebut) {
  ACollection = nullptr;
  FixerPeriodeExportTaviron(ABase, ADebut, TDateTime(), DomaineAnneeComplete, false);
  TEnsembleNumeros crees;
  {
    TProgressionRun progression;
    TRef<ITransactionBase> transaction = ABase.CreerTransaction(true);
    CoursExportesTaviron().clear();
    auto nettoyer = [&] {
      progression.Fermer();
      CoursExportesTaviron().clear();
      transaction->Rollback();
    };
    try {
      CalculerGroupesEtCompositions(ABase, AListe, crees);
      progression.Texte(LireChaine(SupDBaseExport_RS_EnCours));
      ACollection = CreerFichiersDBaseTaviron(ABase);
    } catch (...) {
      nettoyer();
      throw;
    }
    nettoyer();
  }
  if (!ACollection) AfficherErreurGeneration();
}

}  // namespace korvo
