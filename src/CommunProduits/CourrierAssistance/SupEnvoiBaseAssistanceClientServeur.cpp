#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistanceClientServeur.h"

#include <filesystem>
#include <system_error>

#include "CommunProduits/ArchivagesEtSauvegardes/CompresseurAbZipper.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FairePatienter.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "bases/moteur/FichierReseau.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

TNetBase* BaseDuRangZero() {
  const TRef<IListeNetBases> liste = GetListeNetBases();
  if (!liste || !liste->BaseDuRangUtilisable(0)) return nullptr;
  TNetBase* base = liste->NetBaseDuRang(0);
  std::error_code e;
  return base && !base->GetChemin().empty() && fs::is_regular_file(base->GetChemin(), e) ? base : nullptr;
}

// The trace files of the loaded base, when its configuration keeps them, under names relative to its folder.
void AjouterFichiersTrace(TCompresseurAbZipper& compresseur) {
  if (!BaseDuRangZero()) return;
  TBaseXi* xi = GetListeNetBases()->BaseXiDuRang(0);
  if (!xi) return;
  const TFichiersTraceBase traces = FichiersTraceBase(*xi);
  for (const auto& [nom, flux] : traces.Fichiers)
    if (!compresseur.AjouterFichierDepuisStream(flux, nom)) throw EInOutError(nom);
}

bool MemeFichier(const std::string& a, const std::string& b) {
  std::error_code e;
  return fs::equivalent(a, b, e);
}

std::vector<std::string> ExtensionsCompagnes() {
  std::vector<std::string> r;
  for (std::string_view x : ExtensionsFichiersBase()) r.emplace_back(x);
  return r;
}

}  // namespace

bool TCourrierAssistanceClientServeurZK::BaseChargee() { return BaseDuRangZero() != nullptr; }

void TCourrierAssistanceClientServeurZK::Init() {
  TCourrierAssistanceZK::Init();
  FAvecDocumentsJoints = false;
  FNomBase.clear();
  FNomEtablissement.clear();
  if (TNetBase* base = BaseDuRangZero()) FNomBase = base->GetChemin();
  FExtensionBase = ".zek";
  FEmplacementBaseParDefaut = "Exemples/";
  const std::string bases = LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_BasesZekora);
  FFiltreRecherche = Format("%s (*%s)|*%s|%s", {bases, FExtensionBase, FExtensionBase, bases});
}

std::string TCourrierAssistanceClientServeurZK::NomZip() const {
  const std::string nom = fs::path(FNomBase).stem().string() + ".zip";
  return (FRepertoireTemp / ConvertirEnNomFichier(nom)).string();
}

bool TCourrierAssistanceClientServeurZK::ZipperBase(bool AModeServi) {
  FNomFichierZip.clear();
  const std::string zip = NomZip();
  std::error_code e;
  fs::remove(zip, e);
  try {
    if (!AModeServi) {
      // The exclusive test: a base held by another process is not archived.
      try {
        TFichierReseau::Ouvrir(FNomBase, GOF_LectureEcritureExclusive);
      } catch (const Exception&) {
        AfficherMessageSimple(true, LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_BaseUtilisee),
                              LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_ArchivageImpossible),
                              GenreMessageInformation, BoutonFermer);
        return false;
      }
    }
    // The zip is built while the wait shows (it goes whatever happens).
    FairePatienter(LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_Compactage), [&] {
      TKvAbZipper zipper;
      zipper.SetFichier(zip);
      auto compresseur = Creer<TCompresseurAbZipper>(&zipper, zip, true);
      // The base and its companions, as a backup takes them; never the user base's files. The served base gives its
      // own file through the file it holds open (every committed change is already in it).
      compresseur->SetBaseDirectory(fs::path(FNomBase).parent_path().string());
      TNetBase* servie = AModeServi ? BaseDuRangZero() : nullptr;
      const bool ajoutes =
          servie ? servie->AjouterFichiersBaseChargee(compresseur.get(), false, ExtensionsCompagnes())
                 : TNetBase::AjouterFichiersBase(FNomBase, compresseur.get(), false, ExtensionsCompagnes());
      if (!ajoutes) throw EInOutError(FNomBase);
      AjouterFichiersTrace(*compresseur);
      // The event journal, copied into the working folder (removed with it).
      if (const TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
        const std::string journal = journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML);
        if (!journal.empty() && fs::is_regular_file(journal, e)) {
          const fs::path copie = FRepertoireTemp / kNomJournalServeur;
          fs::copy_file(journal, copie, fs::copy_options::overwrite_existing, e);
          if (e) throw EInOutError(e.message());
          fs::permissions(copie, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, e);
          compresseur->AjouterFichier(copie.string(), kNomJournalServeur);
        }
      }
      if (FAvecDocumentsJoints) {
        const fs::path dossier = fs::path(FNomBase).parent_path();
        compresseur->SetBaseDirectory(dossier.string());
        const fs::path annexes = dossier / fs::path(FNomBase).stem();
        if (fs::is_directory(annexes, e)) compresseur->AjouterFichiersAvecFiltre(annexes.string(), true, {"Journaux"});
      }
      zipper.Sauver();
    });
  } catch (const Exception& ex) {
    JournaliserEchec("Assistance", LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_ArchivageImpossible), ex.what(),
                     TGraviteEchec::Anomalie);
    fs::remove(zip, e);
    return false;
  }
  FNomFichierZip = zip;
  return true;
}

bool TCourrierAssistanceClientServeurZK::Lancer() {
  if (!VerificationConnectionInternet()) return false;
  const TRef<IDemandeCourrierAssistance> demande = GetDemandeCourrierAssistance();
  if (!demande || !demande->Editer(*this, 0, true)) return false;
  if (FAvecBase && VerificationExistenceBase(FNomBase)) {
    // The base goes to the support address, or to another address the user names again here.
    if (FEMailContact != AdresseAssistance() &&
        AfficherConfirmation(Format(SupEnvoiBaseAssistanceClientServeur_RS_ConfirmerDestinataire, {FEMailContact}),
                             LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_TitreEnvoiBase)) != mrYes)
      return false;
    TNetBase* servie = BaseDuRangZero();
    const bool modeServi = servie && MemeFichier(servie->GetChemin(), FNomBase);
    if (modeServi) {
      // The displayed base is saved first; a failed save is reported and the file is sent as it stands.
      if (TRef<IResultat> ecriture = servie->Ecrire(); ecriture && ecriture->EstErreur())
        JournaliserEchec("Assistance", LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_TitreEnvoiBase),
                         ecriture->GetTexte(), TGraviteEchec::Anomalie);
      FAvecDocumentsJoints =
          AfficherConfirmation(LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_QuestionAnnexes),
                               LireChaine(SupEnvoiBaseAssistanceClientServeur_RS_TitreEnvoiBase)) == mrYes;
    }
    if (!ZipperBase(modeServi)) return false;
  }
  return EnvoyerMailAssistance();
}

}  // namespace korvo
