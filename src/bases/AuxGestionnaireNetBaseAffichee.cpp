#include "bases/AuxGestionnaireNetBaseAffichee.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/NetBase.h"
#include "bases/moteur/FichierNetBase.h"

namespace korvo {

namespace fs = std::filesystem;

std::string FiltreFichiersBase(const std::string& extension) {
  return Format(AuxGestionnaireNetBaseAffichee_RS_FiltreFichiers,
                {LireChaine(AuxGestionnaireNetBaseAffichee_RS_Bases), extension, extension});
}

std::unique_ptr<TListeNetFormatterClass> ListeFormatterClassDe(IListeNetBases* liste) {
  std::unique_ptr<TListeNetFormatterClass> formatters;
  if (TRef<IInstanciateurBase> instanciateur = liste ? liste->GetInstanciateurParDefaut() : TRef<IInstanciateurBase>())
    if (TRef<IPersonnalisationNetBase> hooks = Supports<IPersonnalisationNetBase>(instanciateur.get()))
      formatters = hooks->CreerListeFormatterClass();
  if (!formatters) formatters = std::make_unique<TListeNetFormatterClassZK>();
  return formatters;
}

TypeVersion VersionApplication(IInformationApplication* information, TNetBase* base) {
  if (information) return information->GetVersion();
  return base ? base->GetVersionProgramme() : TypeVersion{};
}

[[nodiscard]] TRef<IResultat> LireFichierSelonModes(TNetBase* base, const std::string& chemin,
                                                    TypeOptionLireBase options,
                                                    TCustomGestionnaireResultatVerrouillageFichier& verrouillage) {
  std::vector<TypeModeOuvertureFichier> modes{GOF_LectureEcriture};
  if (IPersonnalisationNetBase* hooks = base->GetPersonnalisation()) modes = hooks->GetModesOuvertureFichier();
  if (options & OLB_LectureSeule) modes = {GOF_LectureSeule};
  if (modes.empty()) modes = {GOF_LectureEcriture};
  verrouillage.SetSilencieux(false);
  TypeResultatVerrouillageFichier refus = TypeResultatVerrouillageFichier::Succes;
  for (TypeModeOuvertureFichier mode : modes) {
    refus = TCustomGestionnaireResultatVerrouillageFichier::Examiner(chemin, mode);
    if (refus != TypeResultatVerrouillageFichier::Succes) continue;
    try {
      return base->LireFichier(chemin, mode);
    } catch (const EExceptionNet&) {
      // A lock taken meanwhile: the handler's message rather than the file layer's.
      if (TRef<IResultat> verrou = verrouillage.Verifier(chemin, mode)) throw EExceptionVerrouillageFichier(verrou);
      throw;
    }
  }
  // Every mode refused: a silent handler answers the refusal instead of raising it, and it is still a failure.
  throw EExceptionVerrouillageFichier(verrouillage.Traiter(refus, chemin));
}

void JournaliserLectureAvecErreurs(const std::string& chemin, const TRef<IResultat>& erreurs) {
  if (erreurs)
    JournaliserEchec("Base", Format(GestionnaireNetBaseAffichee_RS_LectureAvecErreurs, {chemin}),
                     TexteComplet(erreurs.get()), TGraviteEchec::Avertissement);
}

void CreerFichierBase(TNetBase* base, IParametrageCreationBase* parametres, const std::string& chemin) {
  if (parametres) parametres->ParametrerBase(base);
  if (TRef<IResultat> erreurs = base->Creer(chemin); erreurs && erreurs->EstErreur()) throw EExceptionNet(erreurs);
  base->EntrerEtat(ENB_Chargee);
}

namespace {
// The base file to the backup, then each companion that is neither the backup itself nor its own target.
std::vector<std::pair<std::string, std::string>> CouplesSauvegarde(const std::string& source,
                                                                   const std::string& cible) {
  std::vector<std::pair<std::string, std::string>> couples{{source, cible}};
  const std::string extensionCible = fs::path(cible).extension().string();
  for (std::string_view ext : ExtensionsFichiersBase()) {
    if (ext == extensionCible) continue;
    std::string s = fs::path(source).replace_extension(ext).string();
    std::string c = fs::path(cible).replace_extension(ext).string();
    if (s != c && s != source) couples.emplace_back(std::move(s), std::move(c));
  }
  return couples;
}
}  // namespace

bool CopierFichiersVersSauvegarde(const std::string& source, const std::string& cible) {
  bool reussi = true;
  std::error_code ec;
  for (const auto& [s, c] : CouplesSauvegarde(source, cible))
    if (fs::exists(s, ec)) reussi = CopierFichier(s, c, true) && reussi;
  return reussi;
}

void DeplacerFichiersVersSauvegarde(const std::string& source, const std::string& cible) {
  std::error_code ec;
  for (const auto& [s, c] : CouplesSauvegarde(source, cible)) {
    if (!fs::exists(s, ec)) continue;
    fs::rename(s, c, ec);
    if (ec) LeverErreurNet<EExceptionEcritureFichier>(Format(NetBase_RS_ErreurRenommage, {s, c}));
  }
}

bool RemettreFichiersDeSauvegarde(const std::string& source, const std::string& cible) {
  bool reussi = true;
  std::error_code ec;
  for (const auto& [s, c] : CouplesSauvegarde(source, cible)) {
    if (!fs::exists(c, ec)) continue;
    if (fs::exists(s, ec)) {
      reussi = false;
      continue;
    }
    fs::rename(c, s, ec);
    reussi = reussi && !ec;
  }
  return reussi;
}

// ---- TAuxCreerCopieDeSauvegardeNetBase ----

TAuxCreerCopieDeSauvegardeNetBase::TAuxCreerCopieDeSauvegardeNetBase(
    std::unique_ptr<TListeNetFormatterClass> formatters)
    : TObjetInterfacable(true), FListeFormatterClass(std::move(formatters)) {
  if (!FListeFormatterClass) FListeFormatterClass = std::make_unique<TListeNetFormatterClassZK>();
}

std::string TAuxCreerCopieDeSauvegardeNetBase::NomCopieDeSauvegarde(const std::string& chemin,
                                                                    const TypeVersion& versionApplication) const {
  TypeVersion version;
  int32_t code = 0;
  TypeClasseNetFormatter classe = nullptr;
  int32_t trouve = kFichierNonReconnu;
  try {
    trouve = FListeFormatterClass->LireVersionFichier(chemin, version, code, classe);
  } catch (const std::exception&) {
    trouve = kFichierNonReconnu;
  }
  std::string nom = fs::path(chemin).replace_extension(kExtensionSauvegarde).string();
  if (trouve != kVersionLue)
    AjouterSuffixeNomFichier(LireChaine(AuxGestionnaireNetBaseAffichee_RS_VersionInconnue), nom);
  else if (TypeVersion::Comparer(version, versionApplication) != 0)
    AjouterVersionNomFichier(version, nom);
  return nom;
}

bool TAuxCreerCopieDeSauvegardeNetBase::CreerCopieDeSauvegarde(const std::string& chemin,
                                                               const TypeVersion& versionApplication) {
  try {
    DeplacerFichiersVersSauvegarde(chemin, NomCopieDeSauvegarde(chemin, versionApplication));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- TAuxCreerCopieBase ----

TAuxCreerCopieBase::TAuxCreerCopieBase(IIHMGestionFichier* ihm, IInformationApplication* information,
                                       ICreerCopieDeSauvegardeNetBase* sauvegarde)
    : TObjetInterfacable(true),
      FIHMGestionFichier(ihm),
      FInformationApplication(information),
      FSauvegarde(sauvegarde) {}

bool TAuxCreerCopieBase::CreerCopieAvecDialogue(TNetBase* base, std::string& dossier) {
  if (!base) return false;
  const fs::path fichier(base->GetChemin());
  TypeDialogueFichier dialogue;
  dialogue.Nom = Format(AuxGestionnaireNetBaseAffichee_RS_NomCopie, {fichier.filename().string()});
  dialogue.ExtensionParDefaut = fichier.extension().string();
  dialogue.Filtre = FiltreFichiersBase(dialogue.ExtensionParDefaut);
  dialogue.Titre = LireChaine(AuxGestionnaireNetBaseAffichee_RS_TitreCopie);
  dialogue.DossierInitial = dossier;
  if (!FIHMGestionFichier || !FIHMGestionFichier->ChoisirFichierPourSauvegarde(dialogue)) return false;
  std::string erreur;
  if (!CreerCopie(base, dialogue.Nom, erreur)) {
    FIHMGestionFichier->AfficherErreur(erreur, LireChaine(AuxGestionnaireNetBaseAffichee_RS_CopieImpossible));
    return false;
  }
  dossier = fs::path(dialogue.Nom).parent_path().string();
  return true;
}

namespace {
// A replacement that failed gives the file it replaced its name back.
void RemettreApresEchec(const std::string& chemin, const std::string& ecarte) {
  if (!ecarte.empty()) RemettreFichiersDeSauvegarde(chemin, ecarte);
}
}  // namespace

bool TAuxCreerCopieBase::CreerCopie(TNetBase* base, const std::string& chemin, std::string& erreur) {
  erreur.clear();
  if (!base) return false;
  std::string ecarte;  // the backup name of the file the copy replaces, once moved there
  try {
    std::error_code ec;
    // The base's own file is never moved aside: the copy refuses that name.
    const bool memeFichier =
        !base->GetChemin().empty() && fs::weakly_canonical(chemin, ec) == fs::weakly_canonical(base->GetChemin(), ec);
    std::vector<std::string> extensions(ExtensionsFichiersBase().begin(), ExtensionsFichiersBase().end());
    if (FSauvegarde && !memeFichier && fs::exists(chemin, ec)) {
      const TypeVersion version = VersionApplication(FInformationApplication.get(), base);
      std::string nom = FSauvegarde->NomCopieDeSauvegarde(chemin, version);
      if (FSauvegarde->CreerCopieDeSauvegarde(chemin, version)) {
        ecarte = std::move(nom);
        // The target's ".bak" is now the backup of what the copy replaces: the copy's companions leave it.
        std::erase(extensions, std::string(kExtensionSauvegarde));
      }
    }
    TRef<IResultat> erreurs = base->EcrireCopie(chemin, extensions);
    if (erreurs && erreurs->EstErreur()) {
      erreur = TexteComplet(erreurs.get());
      RemettreApresEchec(chemin, ecarte);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    TRef<IResultat> resultat = ResultatDeLException(e);
    erreur = resultat ? TexteComplet(resultat.get()) : std::string(e.what());
    RemettreApresEchec(chemin, ecarte);
    return false;
  }
}

}  // namespace korvo
