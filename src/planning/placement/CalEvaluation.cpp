#include "planning/placement/CalEvaluation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/placement/CalSemaines.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TEvaluation::TEvaluation(std::unique_ptr<TContexteEval> AContexte) : FContexte(std::move(AContexte)) {}

TEvaluation::~TEvaluation() {
  FContraintesAppliquees.clear();
  for (std::unique_ptr<TEvaluation>& fils : FEvaluationsFils) {
    if (!fils) continue;
    // A child borrows this evaluation's master: detached first, it leaves the master alone when it goes (a
    // master of its own, which detaching hands back here, is freed with it).
    std::unique_ptr<TContexteMaster> propre = fils->Contexte()._DetacherContexteMaster();
    fils.reset();
  }
  FEvaluateursDomaines.clear();
  FContexte.reset();
}

TypeEvaluateursDomaines TEvaluation::EvaluateursDomainesDeBase() {
  TypeEvaluateursDomaines evaluateurs;
  evaluateurs.push_back(std::make_unique<TEvaluateurDomainePossibilite>(*this));
  return evaluateurs;
}

void TEvaluation::AjouterContrainte(std::unique_ptr<TContrainte> AContrainteAppliquee) {
  FCategoriesContraintes.Ajouter(AContrainteAppliquee->GetCategories());
  FContraintesAppliquees.push_back(std::move(AContrainteAppliquee));
}

void TEvaluation::SetEvaluationsFils(std::vector<std::unique_ptr<TEvaluation>> AEvaluations) {
  FEvaluationsFils = std::move(AEvaluations);
}

bool TEvaluation::GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler) {
  if (!ACumuler) ADiag.Clear();
  const bool dansGrille = FContexte->GrilleEval().Contient(ACoord);
  if (ADiag.Complet()) return dansGrille;
  if (!dansGrille) {
    ADiag.SetSymptomeHorsGrille();
    return false;
  }
  for (const std::unique_ptr<TContrainte>& c : FContraintesAppliquees) {
    if (ADiag.Complet()) break;
    c->CalculerDiagnostic(ACoord, ADiag);
  }
  for (const std::unique_ptr<TEvaluation>& fils : FEvaluationsFils)
    if (fils) fils->GetDiagnosticPlace(CoordPourEvaluationFils(ACoord, *fils), ADiag, true);
  return true;
}

void TEvaluation::GetDiagnosticPlacePourDomaine(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag,
                                                const TypeDomaine& ADomaine) {
  ADiag.ClearPourDomaine(ADomaine);
  GetDiagnosticPlace(ACoord, ADiag, true);
}

void TEvaluation::GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler) {
  if (!ACumuler) AVP.Clear();
  if (!FContexte->GrilleEval().Contient(ACoord)) return;
  for (const std::unique_ptr<TContrainte>& c : FContraintesAppliquees) c->CalculerValeur(ACoord, AVP);
  for (const std::unique_ptr<TEvaluation>& fils : FEvaluationsFils)
    if (fils) fils->GetValeurPlace(CoordPourEvaluationFils(ACoord, *fils), AVP, true);
}

TypeNumerosEtDomaines TEvaluation::GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine&) const {
  const TDomaineParIdParPlace* directs = FContexte->GenantsDirects();
  return directs ? directs->GetNumerosEtDomaines(ACoord) : TypeNumerosEtDomaines{};
}

TypeDomaine TEvaluation::MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         bool AAvecDomaineResidu, TypeDomaine& AImpossible,
                                         TypeCategoriesSymptomes& ACategories) {
  const TypeDomaine d = ADomaine * FContexte->DomaineEvalue();
  AImpossible = DomaineVide;
  if (!FEvaluateursDomainesEnCache) {
    FEvaluateursDomaines = EvaluateursDomainesDeBase();
    for (const std::unique_ptr<TContrainte>& c : FContraintesAppliquees)
      if (std::unique_ptr<TEvaluateurDomaine> e = c->GetEvaluateurDomaine())
        FEvaluateursDomaines.push_back(std::move(e));
    FEvaluateursDomainesEnCache = true;
  }
  for (const std::unique_ptr<TEvaluateurDomaine>& e : FEvaluateursDomaines) e->Initialiser(ACoord, d);

  // The weeks ranked by (category, -value), each key's weeks ascending. They come ascending: when every week has
  // the same key, they are ranked already.
  size_t n = 0;
  bool unSeulRang = true;
  TypeValeursSemaines valeurs{};
  for (const std::unique_ptr<TEvaluateurDomaine>& e : FEvaluateursDomaines) e->ContribuerSemaines(d, valeurs);
  PourChaqueSemaine(d, [&](int32_t w) {
    const TypeValeurSemaine& v = valeurs[static_cast<size_t>(w)];
    const TypeDeuxIntegers cle = v.EnDeuxIntegers();
    const uint64_t rang = (static_cast<uint64_t>(static_cast<uint8_t>(cle.X)) << 32) |
                          static_cast<uint64_t>(static_cast<int64_t>(cle.Y) + (int64_t{1} << 31));
    FSemainesClassees[n] = (rang << 8) | static_cast<uint64_t>(w);
    if (n > 0 && (FSemainesClassees[n] >> 8) != (FSemainesClassees[0] >> 8)) unSeulRang = false;
    ++n;
    if (v.Categorie != 0) AImpossible.AjouterSemaine(w);
  });
  if (!unSeulRang) std::sort(FSemainesClassees.begin(), FSemainesClassees.begin() + static_cast<std::ptrdiff_t>(n));

  TypeDomaine resultat;
  ACategories.Vider();
  for (size_t k = 0; k < n; ++k) {
    const auto semaine = static_cast<int32_t>(FSemainesClassees[k] & 0xFF);
    bool acceptee = true;
    for (const std::unique_ptr<TEvaluateurDomaine>& e : FEvaluateursDomaines) {
      const TypeAcceptationSemaine a = e->AccepterSemaine(semaine, AAvecDomaineResidu, resultat);
      if (a == TypeAcceptationSemaine::cSemaineRefuseeSaturation) return resultat;
      if (a == TypeAcceptationSemaine::cSemaineRefusee) {
        acceptee = false;
        break;
      }
    }
    if (acceptee) {
      resultat.AjouterSemaine(semaine);
      ACategories.Ajouter(static_cast<TypeCategorieSymptome>(FSemainesClassees[k] >> 40));
    }
  }
  if (AAvecDomaineResidu && resultat.EstVide())
    for (const std::unique_ptr<TEvaluateurDomaine>& e : FEvaluateursDomaines)
      e->CompleterDiagnosticToutRefuseCauseResidu(ADomaine - AImpossible);
  return resultat;
}

TMappingIntegerInteger TEvaluation::PlacesPossiblesParJour(TDiagnosticPlace& ADiagnostic) {
  TMappingIntegerInteger parJour;
  parJour.Init(true);
  for (const TypeCoordGrille& c : TIterateurGrille(FContexte->GrilleEval()))
    if (GetDiagnosticPlace(c, ADiagnostic, false) && ADiagnostic.PlacePossible())
      parJour.SetValue(c.Jour, parJour.GetValue(c.Jour) + 1);
  return parJour;
}

std::string TEvaluation::Dump(const TDiagnosticPlace* ADiagnostic, const std::string& APrefixe,
                              const TypeCoordGrille& ACoord) const {
  std::string texte = APrefixe + ACoord.Dump() + " --";
  if (!ADiagnostic || ADiagnostic->NombreElements() == 0) return texte + " ok";
  return texte + "\n" + ADiagnostic->Dump(APrefixe + "        ");
}

namespace {
// The class descriptors of a family, checked once.
std::vector<TClasse> ClassesDe(std::vector<TClasse> AClasses, TClasse AFamille) {
  for (TClasse c : AClasses)
    if (!c || !c->HeriteDe(AFamille) || !c->Fabrique)
      throw EArgumentException(std::string("Classe refusée pour ") + std::string(AFamille->Nom) + " : " +
                               (c ? std::string(c->Nom) : std::string("nil")));
  return AClasses;
}
template <class T>
std::unique_ptr<T> Instancier(TClasse AClasse) {
  return std::unique_ptr<T>(static_cast<T*>(CreerDeClasse(AClasse).release()));
}
}  // namespace

TEvaluateur::TEvaluateur(std::vector<TClasse> AInitialiseurs, std::vector<TClasse> AMetaContraintes)
    : FInitialiseurs(ClassesDe(std::move(AInitialiseurs), TInitialiseurContexte::ClasseStatique())),
      FMetaContraintes(ClassesDe(std::move(AMetaContraintes), TMetaContrainte::ClasseStatique())) {}

void TEvaluateur::AppliquerInitialiseurs(TContexteMaster& AContexteMaster) {
  for (TClasse c : FInitialiseurs) Instancier<TInitialiseurContexte>(c)->Appliquer(AContexteMaster);
}

void TEvaluateur::ConstruireContraintes(TEvaluation& AEvaluation) {
  std::vector<TypeListeContraintes> listes;
  listes.reserve(FMetaContraintes.size());
  for (TClasse c : FMetaContraintes)
    listes.push_back(Instancier<TMetaContrainte>(c)->GenererContraintes(AEvaluation.Contexte()));
  PreparerCousinages(AEvaluation.Contexte());
  // A constraint not yet handed over is freed with its list if anything raises.
  for (TypeListeContraintes& liste : listes)
    for (std::unique_ptr<TContrainte>& contrainte : liste) {
      std::unique_ptr<TContrainte> c = std::move(contrainte);
      if (c && c->Appliquer()) AEvaluation.AjouterContrainte(std::move(c));
    }
  AEvaluation.Finaliser();
}

std::unique_ptr<TEvaluation> TEvaluateur::CreerEvaluation(uint32_t ACours,
                                                          std::unique_ptr<TContexteMaster> AContexteMaster,
                                                          TypeHoraire ADuree,
                                                          const TypeDomaine& ADomaineSelfGenantFixe) {
  plateforme::VerifierThreadPrincipal();
  AppliquerInitialiseurs(*AContexteMaster);
  std::unique_ptr<TEvaluation> evaluation =
      InstancierEvaluation(CreerContexteEval(ACours, std::move(AContexteMaster), ADomaineSelfGenantFixe, ADuree));
  ConstruireContraintes(*evaluation);
  return evaluation;
}

void TEvaluateur::EvaluerMulti(TTableauOuvert<uint32_t> ACours, TContexteMaster& AContexteMaster) {
  plateforme::VerifierThreadPrincipal();
  AppliquerInitialiseurs(AContexteMaster);
  for (uint32_t cours : ACours) {
    std::unique_ptr<TEvaluation> evaluation =
        InstancierEvaluation(CreerContexteEval(cours, AContexteMaster, DomaineVide, 0));
    ConstruireContraintes(*evaluation);
    (void)evaluation->Contexte()._DetacherContexteMaster();  // borrowed: nothing is handed back
  }
}

}  // namespace korvo
