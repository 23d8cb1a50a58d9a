// TNetBase: what the instanciator attaches to a stored base (hooks' objects, proxy lists, verifier, session) and the
// readings and queries that use them.
#include <filesystem>
#include <fstream>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/NetBase.h"
#include "bases/ServiceVerifiables.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "platform/JournalSysteme.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

void TNetBase::SetPersonnalisation(IPersonnalisationNetBase* hooks) {
  FPersonnalisation = TRef<IPersonnalisationNetBase>(hooks);
  if (!hooks) return;
  if (TRef<IContexteSerialisation> contexte = hooks->CreerContexteSerialisation(this)) FContexte = contexte;
  FFichierParametres = hooks->CreerFichierParametres(this);
  FSession = hooks->CreerSessionDeTravail(this, this);
}

TRef<IContexteSerialisation> TNetBase::GetContexteSerialisation() {
  if (!FContexte) FContexte = TRef<IContexteSerialisation>(korvo::CreerRef<TContexteSerialisationNetBase>(this));
  return FContexte;
}

void TNetBase::SetModifiee(bool valeur) {
  FEstModifiee = valeur;
  if (FSession) FSession->Actualiser(valeur);
}

// ---- Proxy lists ----

void TNetBase::SetListeProxiesLocale(TListeProxiesServicesInvocables* liste) {
  if (liste == FListeProxiesLocale.get()) return;
  FListeProxiesLocale.reset(liste);
  ListeProxiesChangee();
}

void TNetBase::SetListeProxiesDistante(TListeProxiesServicesInvocables* liste) {
  if (liste == FListeProxiesDistante.get()) return;
  FListeProxiesDistante.reset(liste);
  ListeProxiesChangee();
}

TGUID TNetBase::GetIdentifiantReseau() const {
  return FListeProxiesLocale ? FListeProxiesLocale->IdentifiantReseau() : TGUID();
}

// ---- Verifier ----

void TNetBase::SetVerificateur(IVerificateurNetBase* verificateur) {
  if (verificateur == FVerificateur.get()) return;
  if (FVerificateur) TSingletonVerifiables::Enlever(FVerificateur.get());
  FVerificateur = TRef<IVerificateurNetBase>(verificateur);
  if (FVerificateur) TSingletonVerifiables::Ajouter(FVerificateur.get());
}

TRef<IVerifiable> TNetBase::GetVerifiable() const { return TRef<IVerifiable>(FVerificateur.get()); }

// ---- After a reading ----

void TNetBase::SignalerEchec(const std::string& operation, IResultat* resultat) {
  if (!FDebug || !resultat) return;
  try {
    FDebug->TraiterEchec(this, operation, resultat);
  } catch (...) {
  }
}

void AjouterBlocErreurs(TRef<IResultat>& erreurs, const std::string& texte, IResultat* resultat) {
  if (!resultat) return;
  TRef<IResultat> bloc = CreerErreur(texte);
  bloc->AjouterResultat(resultat);
  if (erreurs)
    erreurs->AjouterResultat(bloc.get());
  else
    erreurs = bloc;
}

void TNetBase::ApresLectureAttachements(TRef<IResultat>& erreurs) {
  if (!FPersonnalisation) return;
  for (const auto& patcheurs : FPersonnalisation->GetPatcheurs(this)) {
    TRef<IResultat> resultat;
    try {
      resultat = patcheurs->Appliquer(this);
    } catch (const std::exception& e) {
      resultat = ResultatDeLException(e);
    }
    AjouterBlocErreurs(erreurs, LireChaine(NetBase_RS_ErreurPatcheur), resultat.get());
  }
}

// ---- Readings ----

bool TNetBase::LireParametresSeuls(const std::string& chemin) {
  plateforme::VerifierThreadPrincipal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) return false;
  try {
    std::ifstream fichier(chemin, std::ios::binary);
    std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), {}};
    if (!fichier.good() && !fichier.eof()) return false;
    TypeClasseNetFormatter classe = FListeFormatterClass->ClassePourOctets(octets.data(), octets.size(), chemin);
    if (!classe) return false;
    Reinitialiser();
    TMemoryStream flux;
    flux.SetSize(static_cast<int64_t>(octets.size()));
    std::copy(octets.begin(), octets.end(), flux.Memory());
    flux.SetPosition(0);
    std::unique_ptr<TNetFormatter> formateur = classe->Creer(&flux, FFichier.get());
    formateur->SetContexteSerialisation(GetContexteSerialisation().get());
    auto* net = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
    if (!net) return false;
    net->LireEnteteFichier();
    SetGenreFormatFichier(classe->CodeFormat());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TRef<IResultat> TNetBase::RelireDepuisSesFichiers() {
  plateforme::VerifierThreadPrincipal();
  RefuserSiHorsService();
  EntrerEtat(ENB_LectureDepuisFlux);
  const TGardeSortie sortie([this] { SortirEtat(ENB_LectureDepuisFlux); });
  Reinitialiser();
  TRef<IResultat> erreurs;
  try {
    erreurs = Lire(nullptr);
  } catch (const std::exception& e) {
    MettreHorsService(e.what());
    throw;
  }
  if (erreurs && erreurs->EstErreur()) MettreHorsService(erreurs->GetTexte());
  return erreurs;
}

void TNetBase::MettreHorsService(const std::string& cause) {
  plateforme::VerifierThreadPrincipal();
  FHorsService = Format(NetBase_RS_BaseHorsService, {GetChemin(), cause});
  FFichier->InterdireEcriture(FHorsService);
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, "ERR: " + FHorsService);
  SetEstEnService(false);
  SortirEtatCompletement(ENB_Chargee);
  Reinitialiser();
}

void TNetBase::RefuserSiHorsService() const {
  if (!FHorsService.empty()) LeverErreurNet<EExceptionEcritureFichier>(FHorsService);
}

void TNetBase::ReinitialiserBase() {
  Reinitialiser();
  if (FPersonnalisation) FPersonnalisation->InitialiserBaseCreee(this);
}

bool TNetBase::VerifierAccesFichier(int32_t acces) {
  if (GetChemin().empty()) return false;
  try {
    if (acces == 1) FFichier->AssurerOuverture(false);
    return FFichier->EstOuvert() || FFichier->Existe();
  } catch (const std::exception& e) {
    SignalerEchec("AccesFichier", ResultatDeLException(e).get());
    return false;
  }
}

}  // namespace korvo
