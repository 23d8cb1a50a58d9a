#include "bases/NetXi.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "bases/CommandeModificationArticle.h"
#include "bases/NetBase.h"
#include "bases/moteur/NetFormatter.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

TRef<IResultat> TActionPostLectureArticle::DoExecuter(uint32_t numeroArticle) {
  if (!FActif) return nullptr;
  try {
    return Executer(numeroArticle);
  } catch (const std::exception& e) {
    return CreerErreur(LireChaine(NetXi_RS_ExceptionActionPostLecture) + " " + e.what());
  }
}

TNetXi::TNetXi(TNetBase* base, std::string cle, TXiClientServeur_* xi, size_t tailleEnregistrement)
    : TCustomNetTable(base, std::move(cle), tailleEnregistrement), FXi(xi) {
  if (!base->EstDansEtat(ENB_EnteteSeule)) {
    FXi->SetDelegue(this);
    FDelegueInstalle = true;
  }
}

TNetXi::~TNetXi() {
  if (FDelegueInstalle && FXi->GetDelegue().get() == static_cast<IPersistanceXi*>(this)) FXi->SetDelegue(nullptr);
}

void TNetXi::AjouterErreur(TRef<IResultat> erreur) {
  if (erreur) AjouterErreurSous(FErreurs, Format(NetXi_RS_ErreurChargement, {GetNom()}), erreur.get());
}

TRef<IResultat> TNetXi::ExtraireErreurs() { return std::exchange(FErreurs, nullptr); }

void TNetXi::EnregistrerModificationArticle(TypeModificationArticle genre, uint32_t numero) {
  GetNetBase()->ArticleModifie(this, genre, numero);
}

void TNetXi::ArticleSupprime(uint32_t numero, uint32_t ident) {
  FIdentSupprime = ident;
  EnregistrerModificationArticle(MA_Suppression, numero);
}

void TNetXi::EcrireArticleCommande(IFormatter* formateur, uint32_t numero, TypeModificationArticle genre) {
  uint32_t ident = 0;
  if (genre == MA_Suppression) {
    ident = FIdentSupprime;
    ViderEnregistrement();
  } else {
    TRef<IResultat> erreurs;
    ident = ConvertirVersNet(numero, erreurs);
    if (ident == 0 && erreurs) throw EExceptionSerialisationArticle(erreurs);
  }
  formateur->EcrireLongWord(ident);
  formateur->EcrireLongInt(NumeroStructure());
  EcrireEnregistrement(formateur);
}

TRef<IResultat> TNetXi::AppliquerArticleCommande(IFormatter*, TypeModificationArticle, uint32_t) {
  return TCustomNetDonnee::AppliquerCommande(nullptr);
}

void TNetXi::NotifierAvant(TypeModificationArticle genre, uint32_t numero, void* argument) {
  GetNetBase()->AvantArticleRecu(this, genre, numero, argument);
}

void TNetXi::NotifierApres(TypeModificationArticle genre, uint32_t numero) {
  GetNetBase()->ApresArticleRecu(this, genre, numero);
}

TRef<IResultat> TNetXi::AppliquerCommande(TCommandeModification* commande) {
  return AppliquerCommandeArticle(this, commande);
}

void TNetXi::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  if (OptionsStockage().Chiffre)
    LeverErreurNet<EExceptionSerializationNetDonnee>(Format(NetXi_RS_ChiffrementNonGere, {GetNom()}));
  std::vector<uint32_t> numeros = NumerosArticles();
  formateur->EcrireLongInt(static_cast<int32_t>(numeros.size()));
  auto* binaire = dynamic_cast<TBinaryFormatter*>(formateur);
  const TGardeSortie remise([this] { FMemoireEcriture = nullptr; });
  FMemoireEcriture = binaire ? binaire->AccesDirect() : nullptr;
  const bool canari = OptionsStockage().Canari;
  // A file written in pieces takes what the stream holds between two articles.
  auto* net = dynamic_cast<TNetFormatter*>(formateur);
  if (!net || !net->GetRemise()) {
    for (uint32_t numero : numeros) EcrireArticle(formateur, numero, canari);
    return;
  }
  for (uint32_t numero : numeros) {
    EcrireArticle(formateur, numero, canari);
    net->PointDeRemise();
  }
}

void TNetXi::EcrireArticle(IFormatter* formateur, uint32_t numero) {
  EcrireArticle(formateur, numero, OptionsStockage().Canari);
}

void TNetXi::EcrireArticle(IFormatter* formateur, uint32_t numero, bool canari) {
  TRef<IResultat> erreurs;
  uint32_t ident = 0;
  try {
    ident = ConvertirVersNet(numero, erreurs);
  } catch (const std::exception& e) {
    AjouterErreurSous(erreurs, GetNom(), Format(NetXi_RS_ExceptionEcriture, {e.what()}));
    AjouterErreur(erreurs);
    if (formateur->EcrireLongInt(kCanariArticleNonEcrit) != 4)
      LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
    return;
  }
  (void)ident;
  AjouterErreur(erreurs);
  try {
    if (canari && formateur->EcrireLongInt(kCanariArticleEcrit) != 4) TCustomFormateur::ErreurEcriture();
    EcrireEnregistrement(formateur);
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichier>(e.what());
  }
}

void TNetXi::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  if (OptionsStockage().Chiffre)
    LeverErreurNet<EExceptionLectureStream>(Format(NetXi_RS_ChiffrementNonGere, {GetNom()}));
  FXi->Vider();
  int32_t nombre = 0;
  formateur->LireLongInt(nombre);
  const int64_t minimum = OptionsStockage().Canari ? 4 : 1;
  if (nombre < 0 || nombre > formateur->GetFlux()->Restant() / minimum)
    LeverErreurNet<EExceptionLectureStream>(Format(NetXi_RS_ErreurChargement, {GetNom()}));
  // The count is bounded by the bytes left, so the room reserved stays within a constant factor of the file.
  ReserverArticles(static_cast<uint32_t>(nombre));
  auto* binaire = dynamic_cast<TBinaryFormatter*>(formateur);
  const TGardeSortie remise([this] { FMemoireLecture = nullptr; });
  FMemoireLecture = binaire ? binaire->AccesDirect() : nullptr;
  const bool canari = OptionsStockage().Canari;
  const TGardeSortie rang([this] { FRangArticleLu = -1; });
  for (FRangArticleLu = 0; FRangArticleLu < nombre; ++FRangArticleLu) LireArticle(formateur, canari);
  if (FDictionnaire) AjouterErreur(FDictionnaire->TableLue(FXi->ClasseTable()));
}

namespace {
bool EstAbandon(const TRef<IResultat>& erreurs) {
  if (!erreurs) return false;
  if (Supports<IAbandonLectureArticle>(erreurs)) return true;
  for (const auto& e : erreurs->GetTousLesResultats())
    if (Supports<IAbandonLectureArticle>(e)) return true;
  return false;
}
}  // namespace

bool TNetXi::LireArticle(IFormatter* formateur) { return LireArticle(formateur, OptionsStockage().Canari); }

bool TNetXi::LireArticle(IFormatter* formateur, bool canari) {
  FPositionArticleLu = formateur->GetFlux() ? formateur->GetFlux()->GetPosition() : -1;
  const TGardeSortie position([this] { FPositionArticleLu = -1; });
  if (canari) {
    int32_t canari = 0;
    const bool lu = FMemoireLecture ? FMemoireLecture->LireTout(&canari, 4)
                                    : formateur->GetFlux()->Restant() >= 4 && formateur->LireLongInt(canari) == 4;
    if (lu && canari == kCanariArticleNonEcrit) {
      AjouterErreur(CreerErreur(Format(NetXi_RS_ArticleNonEcrit, {GetNom()})));
      return false;
    }
    if (!lu || canari != kCanariArticleEcrit)
      LeverErreurNet<EExceptionLectureStream>(Format(NetXi_RS_CanaryNonVerifie, {GetNom()}));
  }
  LireEnregistrement(formateur);
  for (auto& action : FActions) action->Init();
  // An article converted but not created (dropped, refused, or a conversion that raised) is freed.
  const TGardeSortie abandon([this] { AbandonnerArticleConverti(); });
  TRef<IResultat> erreurs;
  const uint32_t ident = ConvertirDepuisNet(erreurs);
  if (EstAbandon(erreurs)) return false;
  if (erreurs) {
    TRef<IResultat> contexte = CreerErreur(Format(NetXi_RS_ErreurConvertion, {GetNom()}));
    contexte->AjouterResultat(erreurs.get());
    AjouterErreur(contexte);
  }
  if (ident == 0) {
    AjouterErreur(CreerErreur(Format(NetXi_RS_IdentNul, {GetNom()})));
    return false;
  }
  uint32_t numero = 0;
  std::string refus;
  try {
    numero = CreerArticleConverti();
  } catch (const std::exception& e) {
    refus = e.what();
  }
  if (numero == 0) {
    // The refused article is named: it is not in the table read.
    TRef<IResultat> erreur =
        CreerErreur(Format(NetXi_RS_ErreurCreation, {GetNom(), refus.empty() ? FXi->Description() : refus}));
    erreur->AjouterResultat(CreerErreur(Format(NetXi_RS_ArticleRefuse, {ident})).get());
    AjouterErreur(erreur);
    return false;
  }
  SetDernierIdent(ident);
  for (auto& action : FActions) AjouterErreur(action->DoExecuter(numero));
  return true;
}

std::string TNetXi::PlaceArticleLu() const {
  return Format(NetXi_RS_PlaceArticleLu,
                {GetNom(), FRangArticleLu >= 0 ? std::to_string(FRangArticleLu + 1) : std::string("?"),
                 FPositionArticleLu >= 0 ? std::to_string(FPositionArticleLu) : std::string("?")});
}

uint32_t TNetXi::NumeroDIdentMemorise(uint32_t ident) { return FXi->NumeroDIdentVerifie(ident); }

void TNetXi::EcrireEnregistrementMemoire(IFormatter*, const void*, TRef<IResultat>&) {
  throw EInvalidOperation(Format(NetXi_RS_SansConversionEnregistrement, {GetNom()}));
}

void TNetXi::LireEnregistrementMemoire(IFormatter*, void*, TRef<IResultat>&) {
  throw EInvalidOperation(Format(NetXi_RS_SansConversionEnregistrement, {GetNom()}));
}

}  // namespace korvo
