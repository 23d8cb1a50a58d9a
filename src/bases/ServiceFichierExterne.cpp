#include "bases/ServiceFichierExterne.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/CheminConfine.h"
#include "bases/I_SuiviCommitsDurables.h"
#include "bases/RemiseContenuFichier.h"
#include "platform/JournalSysteme.h"
#include "platform/RemplacementFichier.h"
#include "platform/SystemeFichiers.h"
#include "tables/I_TransactionBase.h"

namespace korvo {

KORVO_RS(ServiceFichierExterne, CheminPartage,
         "Le chemin %s du genre %s de fichier externe est aussi celui d'un fichier du genre %s : refusé");
// The genres looked at for a path shared by two of them.
constexpr uint32_t kGenreFichierExterneMaximal = 31;

namespace fs = std::filesystem;

void LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne code, std::string texte) {
  throw EResultat(TRef<IResultat>(CreerRef<TResultatFichierExterne>(code, std::move(texte))));
}

namespace {

std::string Contenu(TStream& flux) {
  std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
  flux.SetPosition(0);
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  return octets;
}

std::string ChecksumDe(std::string_view octets) {
  return EmpreinteSha256EnHexa(CalculerEmpreinteSha256(octets.data(), octets.size()));
}

void EcrireOctets(const std::string& chemin, std::string_view octets) {
  std::error_code erreur;
  const fs::path dossier = fs::path(chemin).parent_path();
  fs::create_directories(dossier, erreur);
  if (erreur)
    LeverErreurFichierExterne(CRFEX_ErreurCreationRepertoire,
                              Format(ServiceFichierExterne_RS_CreationRepertoire, {dossier.string()}));
  std::string message;
  if (!plateforme::RemplacerFichierAtomique(chemin, octets, &message, 0640, 0750))
    LeverErreurFichierExterne(CRFEX_ErreurCopieFlux,
                              Format(ServiceFichierExterne_RS_EcritureFichier, {chemin}) + " : " + message);
}

// Whether the path lies strictly below the folder (both normal, absolute).
bool EstDans(const fs::path& chemin, const fs::path& dossier) {
  const fs::path relatif = chemin.lexically_relative(dossier);
  return !relatif.empty() && relatif != "." && *relatif.begin() != "..";
}

// A free name beside the file: the suffix, then the suffix and a number.
std::string NomLibre(const std::string& chemin, const char* suffixe) {
  std::error_code erreur;
  std::string nom;
  for (int i = 0; nom.empty() || fs::exists(fs::symlink_status(nom, erreur)); ++i)
    nom = chemin + suffixe + (i ? std::to_string(i) : std::string());
  return nom;
}

// Keeps the file's current content at `aCote`, durably: a second link to it (the replacement writes a new file in
// its place), or a copy where the file system has no links.
void GarderContenu(const std::string& chemin, const std::string& aCote) {
  if (::link(chemin.c_str(), aCote.c_str()) == 0) {
    plateforme::ForcerDossierDe(chemin);
    return;
  }
  const int erreurLien = errno;
  std::string message = std::strerror(erreurLien);
  if (erreurLien == EPERM || erreurLien == EOPNOTSUPP || erreurLien == EMLINK || erreurLien == EXDEV) {
    std::string octets;
    bool lu = false;
    try {
      std::ifstream entree(chemin, std::ios::binary);
      octets.assign(std::istreambuf_iterator<char>(entree), {});
      lu = !entree.bad() && entree.is_open();
    } catch (const std::exception& e) {
      IgnorerException(e, "copie d'un fichier externe : fichier illisible, signalé ensuite");
    }
    if (lu && plateforme::RemplacerFichierAtomique(aCote, octets, &message, 0640, 0750)) return;
    if (!lu) message = Format(ServiceFichierExterne_RS_LectureFichier, {chemin});
  }
  LeverErreurFichierExterne(CRFEX_ErreurCopieFlux,
                            Format(ServiceFichierExterne_RS_EcritureFichier, {aCote}) + " : " + message);
}

// The relative path, normalised, for a new file: refused out of its root or under a reserved name.
std::string NomNouveauFichier(std::string_view relatif) {
  std::string normalise;
  if (!NormaliserCheminRelatif(relatif, normalise))
    LeverErreurFichierExterne(CRFEX_ErreurIndetermine, Format(CheminConfine_RS_CheminRefuse, {std::string(relatif)}));
  if (TServiceFichierExterne::NomReserve(normalise))
    LeverErreurFichierExterne(CRFEX_ErreurIndetermine,
                              Format(ServiceFichierExterne_RS_NomReserve, {std::string(relatif)}));
  return normalise;
}

// Undoes a register change after a failure on disk; the failure, not the undo's, goes on to the caller.
template <class F>
void AnnulerSansErreur(F&& annuler) noexcept {
  try {
    annuler();
  } catch (...) {
  }
}

}  // namespace

// The actions a transaction holds, newest last. Told by the transaction how it ended: a rollback undoes them, a
// commit hands them to the enclosing transaction or, for the outermost one, settles them. Freed without either (the
// commit's record could not be appended) they stay in the journal for the next opening.
class TActionsTransactionFichiersExternes : public TInfosTransactionSupplementaire {
 public:
  TActionsTransactionFichiersExternes(std::string nom, TServiceFichierExterne* service, ITransactionBase* transaction)
      : TInfosTransactionSupplementaire(std::move(nom)),
        FService(service),
        FTransaction(transaction),
        FIdent(service->NouvelleTransaction()) {}
  ~TActionsTransactionFichiersExternes() override {
    if (!FActions.empty()) FService->Abandonner(FActions.size());
  }

  void Rollback(bool) override {
    std::vector<TActionFichierExterne> actions = std::move(FActions);
    FActions.clear();
    if (!actions.empty()) FService->Annuler(FIdent, actions);
  }
  void Commit() override {
    if (FActions.empty()) return;
    std::vector<TActionFichierExterne> actions = std::move(FActions);
    FActions.clear();
    TRef<ITransactionBase> parente = FTransaction->GetTransactionParente();
    if (!parente) {
      FService->Valider(FIdent, std::move(actions));
      return;
    }
    TActionsTransactionFichiersExternes* enveloppe = FService->ActionsDe(parente.get());
    try {
      FService->Journal()->Transmise(FIdent, enveloppe->FIdent);
    } catch (const std::exception&) {
      // Unmarked, they still belong to this transaction in the journal: the next opening puts them back.
      JournaliserExceptionCourante("Base", LireChaine(ServiceFichierExterne_RS_Journal));
      FService->FAbandon = true;
    }
    for (auto& action : actions) enveloppe->FActions.push_back(std::move(action));
  }

  uint64_t Ident() const { return FIdent; }
  void Ajouter(TActionFichierExterne action) { FActions.push_back(std::move(action)); }

 private:
  TRef<TServiceFichierExterne> FService;
  ITransactionBase* FTransaction;  // owns this object
  uint64_t FIdent;
  std::vector<TActionFichierExterne> FActions;
};

TServiceFichierExterne::TServiceFichierExterne(IRegistreFichiersExternes* registre, bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FRegistre(registre),
      // Distinct from the transactions of a journal an earlier process left.
      FDerniereTransaction(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count())
                           << 8) {
  InitialiserGestionFichiersExternes();
}

TServiceFichierExterne::~TServiceFichierExterne() = default;

std::unique_ptr<TJournalFichiersExternes> TServiceFichierExterne::Journal() {
  if (FCheminJournal.empty()) {
    const std::string dossier = FRegistre->RepertoireJournal();
    if (dossier.empty()) return nullptr;
    FCheminJournal = (fs::path(dossier) / kNomJournalFichiersExternes).string();
  }
  return std::make_unique<TJournalFichiersExternes>(FCheminJournal);
}

TActionsTransactionFichiersExternes* TServiceFichierExterne::ActionsDe(ITransactionBase* transaction) {
  const std::string nom = "FichiersExternes_" + std::to_string(reinterpret_cast<uintptr_t>(this));
  if (auto* actions = dynamic_cast<TActionsTransactionFichiersExternes*>(transaction->GetInfoSupplementaire(nom)))
    return actions;
  auto actions = std::make_unique<TActionsTransactionFichiersExternes>(nom, this, transaction);
  TActionsTransactionFichiersExternes* resultat = actions.get();
  TListeInfosTransactionSupplementaires infos;
  infos.push_back(std::move(actions));
  transaction->AjouterInfosSupplementaires(std::move(infos));
  return resultat;
}

TActionsTransactionFichiersExternes* TServiceFichierExterne::ActionsCourantes() {
  IBaseTrans* base = FRegistre->Transactions();
  TRef<ITransactionBase> courante = base ? base->GetTransactionCourante() : nullptr;
  return courante ? ActionsDe(courante.get()) : nullptr;
}

void TServiceFichierExterne::Journaliser(const TActionFichierExterne& action) {
  // Counted first: a journal left while a line is on its way is never removed under it.
  ++FEnAttente;
  try {
    if (auto journal = Journal()) journal->Action(action);
  } catch (...) {
    Termines(1);
    throw;
  }
}

void TServiceFichierExterne::Garder(TActionsTransactionFichiersExternes* actions, TActionFichierExterne action) {
  if (actions) {
    actions->Ajouter(std::move(action));
    return;
  }
  // The transaction read before the vector moves: the order in which arguments are evaluated is unspecified.
  const uint64_t transaction = action.Transaction;
  std::vector<TActionFichierExterne> une;
  une.push_back(std::move(action));
  Valider(transaction, std::move(une));
}

void TServiceFichierExterne::Oublier() { Termines(1); }

void TServiceFichierExterne::Termines(size_t nombre) {
  FEnAttente -= std::min(nombre, FEnAttente);
  if (FEnAttente > 0 || FAbandon) return;
  if (auto journal = Journal())
    if (!journal->Effacer()) JournaliserEchec("Base", LireChaine(ServiceFichierExterne_RS_Journal), journal->Chemin());
  // Nothing pending: the next action's journal goes to the base's folder of then (the base may be saved elsewhere).
  FCheminJournal.clear();
}

void TServiceFichierExterne::Abandonner(size_t nombre) {
  FAbandon = true;
  Termines(nombre);
}

void TServiceFichierExterne::Valider(uint64_t transaction, std::vector<TActionFichierExterne> actions) {
  // A commit handed to the commit writer is on disk only later: its set-aside files wait for it.
  auto* suivi = dynamic_cast<ISuiviCommitsDurables*>(FRegistre->Transactions());
  if (!suivi || suivi->DernierCommitDurable() >= suivi->DernierCommit()) {
    Regler(transaction, actions);
    return;
  }
  const uint64_t commit = suivi->DernierCommit();
  auto abonnement = std::make_shared<uint64_t>(0);
  TRef<TServiceFichierExterne> service(this);
  *abonnement = suivi->AbonnerDurabilite(
      [service, suivi, abonnement, commit, transaction, actions = std::move(actions)](uint64_t durable, bool echec) {
        if (echec) {
          // The commit may never reach the disk: the next opening decides from the rows.
          service->Abandonner(actions.size());
        } else if (durable >= commit) {
          service->Regler(transaction, actions);
        } else {
          return;
        }
        suivi->DesabonnerDurabilite(*abonnement);
      });
}

void TServiceFichierExterne::Regler(uint64_t transaction, const std::vector<TActionFichierExterne>& actions) {
  auto journal = Journal();
  try {
    if (journal) journal->Validee(transaction);
  } catch (const std::exception&) {
    // Unmarked, the set-aside files would be put back at the next opening: better than deleting them unmarked.
    JournaliserExceptionCourante("Base", LireChaine(ServiceFichierExterne_RS_Journal));
    Abandonner(actions.size());
    return;
  }
  for (const TActionFichierExterne& action : actions) {
    if (action.Genre != TActionFichierExterne::MiseDeCote && action.Genre != TActionFichierExterne::Remplacement)
      continue;
    std::error_code erreur;
    fs::remove(action.Autre, erreur);
    if (erreur)
      JournaliserEchec("Base", LireChaine(ServiceFichierExterne_RS_Journal),
                       Format(ServiceFichierExterne_RS_SuppressionFichier, {action.Autre}) + " : " + erreur.message());
  }
  Termines(actions.size());
}

void TServiceFichierExterne::Annuler(uint64_t transaction, const std::vector<TActionFichierExterne>& actions) {
  bool reussi = true;
  for (auto a = actions.rbegin(); a != actions.rend(); ++a) {
    std::error_code erreur;
    switch (a->Genre) {
      case TActionFichierExterne::Creation:
        fs::remove(a->Chemin, erreur);
        break;
      case TActionFichierExterne::Renommage:
        fs::rename(a->Chemin, a->Autre, erreur);
        break;
      case TActionFichierExterne::MiseDeCote:
        fs::rename(a->Autre, a->Chemin, erreur);
        break;
      case TActionFichierExterne::Remplacement:
        RemettreContenu(a->Autre, a->Chemin, erreur);
        break;
    }
    if (erreur) {
      reussi = false;
      JournaliserEchec("Base", LireChaine(ServiceFichierExterne_RS_Journal),
                       Format(ServiceFichierExterne_RS_AnnulationAction, {a->Chemin}) + " : " + erreur.message());
    }
  }
  if (reussi) {
    try {
      if (auto journal = Journal()) journal->Annulee(transaction);
    } catch (const std::exception&) {
      // Unmarked, the next opening finds every action undone already.
      JournaliserExceptionCourante("Base", LireChaine(ServiceFichierExterne_RS_Journal));
    }
  }
  // What could not be undone is left to the next opening.
  if (reussi)
    Termines(actions.size());
  else
    Abandonner(actions.size());
}

std::vector<std::string> TServiceFichierExterne::ReprendreJournal() {
  std::vector<std::string> constats;
  auto journal = Journal();
  if (!journal) return constats;
  try {
    constats = journal->Reprendre(
        [this](uint32_t genre, const std::string& relatif) { return FRegistre->ExisteFichierExterne(genre, relatif); },
        [this](uint32_t genre, const std::string& relatif) -> std::optional<std::string> {
          TypeEnregistrementFichierExterne e;
          if (!FRegistre->ChercherFichierExterne(genre, relatif, e)) return std::nullopt;
          return e.Checksum;
        });
  } catch (const std::exception& e) {
    constats.push_back(Format(JournalFichiersExternes_RS_Echec, {e.what()}));
  }
  for (const std::string& constat : constats)
    JournaliserEchec("Base", LireChaine(ServiceFichierExterne_RS_Journal), constat, TGraviteEchec::Avertissement);
  return constats;
}

bool TServiceFichierExterne::NomReserve(std::string_view cheminRelatif) {
  const size_t separateur = cheminRelatif.find_last_of('/');
  const std::string_view nom =
      separateur == std::string_view::npos ? cheminRelatif : cheminRelatif.substr(separateur + 1);
  if (nom == kNomJournalFichiersExternes) return true;
  for (const std::string_view suffixe :
       {std::string_view(kSuffixeMiseDeCote), std::string_view(kSuffixeAncienContenu)}) {
    // The last occurrence, followed by digits only.
    const size_t position = nom.rfind(suffixe);
    if (position == std::string_view::npos) continue;
    const std::string_view reste = nom.substr(position + suffixe.size());
    if (std::all_of(reste.begin(), reste.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

TypeEnregistrementFichierExterne TServiceFichierExterne::Lire(uint32_t numero) {
  TypeEnregistrementFichierExterne e;
  if (!FRegistre->LireFichierExterne(numero, e))
    LeverErreurFichierExterne(CRFEX_ArticleInexistant,
                              Format(ServiceFichierExterne_RS_ArticleInexistant, {std::to_string(numero)}));
  return e;
}

std::string TServiceFichierExterne::CheminFichier(const TypeEnregistrementFichierExterne& e) {
  const std::string racine = FRegistre->RepertoireRacine(e.Genre);
  if (racine.empty())
    LeverErreurFichierExterne(CRFEX_ErreurCreationRepertoire,
                              Format(CheminConfine_RS_RacineAbsente, {std::to_string(e.Genre)}));
  std::error_code erreur;
  fs::create_directories(racine, erreur);
  if (erreur)
    LeverErreurFichierExterne(CRFEX_ErreurCreationRepertoire,
                              Format(ServiceFichierExterne_RS_CreationRepertoire, {racine}));
  const std::string chemin = CheminConfine(racine, e.CheminRelatif);
  // One file, one genre: a path inside the root of another genre nested in this one's (the roots of the genres kept
  // in the associated folder itself hold the others' folders), or one that a row of another genre with the same root
  // names, is refused.
  const fs::path propre = fs::path(racine).lexically_normal(), cible = fs::path(chemin).lexically_normal();
  for (uint32_t autre = 1; autre <= kGenreFichierExterneMaximal; ++autre) {
    if (autre == e.Genre) continue;
    const std::string racineAutre = FRegistre->RepertoireRacine(autre);
    if (racineAutre.empty()) continue;
    const fs::path dossier = fs::path(racineAutre).lexically_normal();
    const bool partage = dossier == propre ? FRegistre->ExisteFichierExterne(autre, e.CheminRelatif)
                                           : EstDans(dossier, propre) && EstDans(cible, dossier);
    if (partage)
      LeverErreurFichierExterne(CRFEX_ErreurIndetermine,
                                Format(ServiceFichierExterne_RS_CheminPartage,
                                       {e.CheminRelatif, std::to_string(e.Genre), std::to_string(autre)}));
  }
  return chemin;
}

void TServiceFichierExterne::Mesurer(TStream& flux, int64_t& taille, std::string& checksum) {
  // A memory stream is measured in place.
  if (TMemoryStream* memoire = flux.CommeMemoire()) {
    taille = memoire->GetSize();
    const auto* octets = static_cast<const TMemoryStream*>(memoire)->Memory();
    checksum = ChecksumDe({reinterpret_cast<const char*>(octets), static_cast<size_t>(taille)});
    flux.SetPosition(0);
    return;
  }
  const std::string octets = Contenu(flux);
  taille = static_cast<int64_t>(octets.size());
  checksum = ChecksumDe(octets);
}

void TServiceFichierExterne::EcrireFichier(const std::string& chemin, TStream& flux) {
  EcrireOctets(chemin, Contenu(flux));
}

void TServiceFichierExterne::CreerFichier(std::string_view nomFichierRelatif, uint32_t genre, TStream& flux,
                                          uint32_t& numeroCree) {
  TypeEnregistrementFichierExterne e;
  e.Genre = genre;
  e.CheminRelatif = NomNouveauFichier(nomFichierRelatif);
  const std::string chemin = CheminFichier(e);
  const std::string octets = Contenu(flux);
  e.Taille = static_cast<int64_t>(octets.size());
  e.Checksum = ChecksumDe(octets);
  // The row first: a refused row (another row of the same path among them) leaves the disk as it was.
  numeroCree = FRegistre->CreerFichierExterne(e);
  TActionsTransactionFichiersExternes* actions = nullptr;
  TActionFichierExterne action;
  try {
    actions = ActionsCourantes();
    action.Genre = TActionFichierExterne::Creation;
    action.Transaction = actions ? actions->Ident() : NouvelleTransaction();
    action.GenreFichier = genre;
    action.CheminRelatif = e.CheminRelatif;
    action.Chemin = chemin;
    Journaliser(action);
  } catch (...) {
    AnnulerSansErreur([&] { FRegistre->SupprimerFichierExterne(numeroCree); });
    numeroCree = 0;
    throw;
  }
  try {
    EcrireOctets(chemin, octets);
  } catch (...) {
    AnnulerSansErreur([&] { FRegistre->SupprimerFichierExterne(numeroCree); });
    numeroCree = 0;
    Oublier();
    throw;
  }
  Garder(actions, std::move(action));
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t numero, std::string_view nomFichierRelatif) {
  const TypeEnregistrementFichierExterne ancien = Lire(numero);
  TypeEnregistrementFichierExterne nouveau = ancien;
  nouveau.CheminRelatif = NomNouveauFichier(nomFichierRelatif);
  if (nouveau.CheminRelatif == ancien.CheminRelatif) return;
  const std::string source = CheminFichier(ancien);
  const std::string cible = CheminFichier(nouveau);
  std::error_code erreur;
  const bool present = fs::exists(fs::symlink_status(source, erreur));
  TActionsTransactionFichiersExternes* actions = nullptr;
  TActionFichierExterne action;
  if (present) {
    // Never over another file.
    if (fs::exists(fs::symlink_status(cible, erreur)))
      LeverErreurFichierExterne(CRFEX_ErreurRenommageFichierPhysique,
                                Format(ServiceFichierExterne_RS_RenommageFichier, {source, cible}));
    fs::create_directories(fs::path(cible).parent_path(), erreur);
    actions = ActionsCourantes();
    action.Genre = TActionFichierExterne::Renommage;
    action.Transaction = actions ? actions->Ident() : NouvelleTransaction();
    action.GenreFichier = ancien.Genre;
    action.CheminRelatif = nouveau.CheminRelatif;
    action.Chemin = cible;
    action.AncienRelatif = ancien.CheminRelatif;
    action.Autre = source;
    Journaliser(action);
    fs::rename(source, cible, erreur);
    if (erreur) {
      Oublier();
      LeverErreurFichierExterne(CRFEX_ErreurRenommageFichierPhysique,
                                Format(ServiceFichierExterne_RS_RenommageFichier, {source, cible}));
    }
  }
  try {
    FRegistre->ModifierFichierExterne(numero, nouveau);
  } catch (...) {
    if (present) {
      fs::rename(cible, source, erreur);
      Oublier();
    }
    throw;
  }
  if (present) Garder(actions, std::move(action));
}

void TServiceFichierExterne::ModifierFichier(uint32_t numero, TStream& flux, bool fichierPhysiqueSeulement) {
  const TypeEnregistrementFichierExterne ancien = Lire(numero);
  const std::string chemin = CheminFichier(ancien);
  const std::string octets = Contenu(flux);
  TypeEnregistrementFichierExterne nouveau = ancien;
  nouveau.Taille = static_cast<int64_t>(octets.size());
  nouveau.Checksum = ChecksumDe(octets);
  // The former content is kept aside until the replacement is settled; a missing file is a file created.
  std::error_code erreur;
  // Anything else than a file in its place is not replaced (the write fails).
  const bool present = fs::is_regular_file(fs::symlink_status(chemin, erreur));
  TActionsTransactionFichiersExternes* actions = ActionsCourantes();
  TActionFichierExterne action;
  action.Genre = present ? TActionFichierExterne::Remplacement : TActionFichierExterne::Creation;
  action.Transaction = actions ? actions->Ident() : NouvelleTransaction();
  action.GenreFichier = ancien.Genre;
  action.CheminRelatif = ancien.CheminRelatif;
  action.Chemin = chemin;
  if (present) action.Autre = NomLibre(chemin, kSuffixeAncienContenu);
  Journaliser(action);
  // After a failure the file holds its former content: the copy aside goes (when it cannot, the journal keeps it
  // for the next opening, which puts the same content back).
  auto echec = [&] {
    std::error_code suppression;
    if (present) fs::remove(action.Autre, suppression);
    if (suppression)
      Abandonner(1);
    else
      Oublier();
  };
  try {
    if (present) GarderContenu(chemin, action.Autre);
  } catch (...) {
    echec();
    throw;
  }
  // The row first, put back when the file cannot be written: a refused row leaves the file as it was.
  try {
    if (!fichierPhysiqueSeulement) FRegistre->ModifierFichierExterne(numero, nouveau);
  } catch (...) {
    echec();
    throw;
  }
  try {
    EcrireOctets(chemin, octets);
  } catch (...) {
    if (!fichierPhysiqueSeulement) AnnulerSansErreur([&] { FRegistre->ModifierFichierExterne(numero, ancien); });
    echec();
    throw;
  }
  Garder(actions, std::move(action));
}

bool TServiceFichierExterne::ModifierEnregistrement(uint32_t numero, TStream& flux) {
  TypeEnregistrementFichierExterne e = Lire(numero);
  int64_t taille;
  std::string checksum;
  Mesurer(flux, taille, checksum);
  if (taille == e.Taille && checksum == e.Checksum) return false;
  e.Taille = taille;
  e.Checksum = checksum;
  FRegistre->ModifierFichierExterne(numero, e);
  return true;
}

void TServiceFichierExterne::SupprimerFichier(uint32_t numero, bool accepteFichierPhysiqueAbsent) {
  const TypeEnregistrementFichierExterne e = Lire(numero);
  const std::string chemin = CheminFichier(e);
  std::error_code erreur;
  if (!fs::exists(fs::symlink_status(chemin, erreur))) {
    if (!accepteFichierPhysiqueAbsent)
      LeverErreurFichierExterne(CRFEX_FichierInexistant, Format(ServiceFichierExterne_RS_FichierInexistant, {chemin}));
    FRegistre->SupprimerFichierExterne(numero);
    return;
  }
  // The file is set aside in its folder until the row is gone, and put back when the register refuses.
  const std::string aCote = NomLibre(chemin, kSuffixeMiseDeCote);
  TActionsTransactionFichiersExternes* actions = ActionsCourantes();
  TActionFichierExterne action;
  action.Genre = TActionFichierExterne::MiseDeCote;
  action.Transaction = actions ? actions->Ident() : NouvelleTransaction();
  action.GenreFichier = e.Genre;
  action.CheminRelatif = e.CheminRelatif;
  action.Chemin = chemin;
  action.Autre = aCote;
  Journaliser(action);
  // The set-aside name made durable before the row goes: after a crash the journal finds the file where it says.
  plateforme::ISystemeFichiers& systeme = plateforme::SystemeFichiers();
  if (systeme.Renommer(chemin, aCote) != 0) {
    Oublier();
    LeverErreurFichierExterne(CRFEX_ErreurSuppressionFichierPhysique,
                              Format(ServiceFichierExterne_RS_SuppressionFichier, {chemin}));
  }
  if (systeme.ForcerDossier(plateforme::DossierDe(chemin)) != 0) {
    const std::string message = std::strerror(errno);
    fs::rename(aCote, chemin, erreur);
    Oublier();
    LeverErreurFichierExterne(CRFEX_ErreurSuppressionFichierPhysique,
                              Format(ServiceFichierExterne_RS_SuppressionFichier, {chemin}) + " : " + message);
  }
  try {
    FRegistre->SupprimerFichierExterne(numero);
  } catch (...) {
    fs::rename(aCote, chemin, erreur);
    Oublier();
    throw;
  }
  // Deleted when the deletion is committed and on disk (at once outside a transaction).
  Garder(actions, std::move(action));
}

void TServiceFichierExterne::SupprimerArticle(uint32_t numero) {
  Lire(numero);
  FRegistre->SupprimerFichierExterne(numero);
}

void TServiceFichierExterne::GetStreamFichier(uint32_t numero, TMemoryStream& flux) {
  const TypeEnregistrementFichierExterne e = Lire(numero);
  const std::string chemin = CheminFichier(e);
  // O_NOFOLLOW: a link put in the file's place after the check is not followed.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT)
      LeverErreurFichierExterne(CRFEX_FichierInexistant, Format(ServiceFichierExterne_RS_FichierInexistant, {chemin}));
    LeverErreurFichierExterne(CRFEX_FichierVerrouille, Format(ServiceFichierExterne_RS_LectureFichier, {chemin}));
  }
  flux.Clear();
  // Read straight into the stream, sized by the file (one byte more to meet its end); a file growing meanwhile is
  // read whole all the same.
  struct stat etat {};
  const int64_t prevue = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) ? static_cast<int64_t>(etat.st_size) : 0;
  int64_t lus = 0;
  for (;;) {
    if (lus == flux.GetSize()) {
      try {
        flux.RedimensionnerSansZeros(std::max({lus + 65536, lus * 2, prevue + 1}));
      } catch (...) {
        ::close(fd);
        throw;
      }
    }
    const ssize_t n = ::read(fd, flux.Memory() + lus, static_cast<size_t>(flux.GetSize() - lus));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      flux.Clear();
      LeverErreurFichierExterne(CRFEX_ErreurCopieFlux, Format(ServiceFichierExterne_RS_LectureFichier, {chemin}));
    }
    if (n == 0) break;
    lus += n;
  }
  flux.RedimensionnerSansZeros(lus);
  ::close(fd);
  flux.SetPosition(0);
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t numero) {
  TypeEnregistrementFichierExterne e;
  if (!FRegistre->LireFichierExterne(numero, e)) return;
  const std::string texte =
      Format(ServiceFichierExterne_RS_FichierPhysiqueAbsent, {std::to_string(numero), e.CheminRelatif});
  try {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
      journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteWarning), texte, e.CheminRelatif, 1);
      return;
    }
  } catch (...) {
  }
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, texte);
}

}  // namespace korvo
