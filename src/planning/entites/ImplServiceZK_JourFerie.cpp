#include "planning/entites/ImplServiceZK_JourFerie.h"

#include <utility>
#include <vector>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

// The changes an interval operation collects while it reads the table, applied once the walk is over: the
// deletions, then the entries in order (number 0 creates the record).
struct TChangementsJoursFeries {
  std::vector<uint32_t> Suppressions;
  std::vector<std::pair<uint32_t, TypeJourFerie>> Entrees;

  void Appliquer(TXiJourFerie& AXi) const {
    for (uint32_t n : Suppressions) AXi.Supprimer(n);
    for (const auto& [numero, jour] : Entrees)
      if (numero)
        AXi.ModifierArticle(numero, jour);
      else
        AXi.CreerArticle(jour);
  }
};

void VerifierIntervalle(TDateTime ADebut, TDateTime AFin) {
  if (ADebut > AFin) DeclencherResultat<TResultatBaseContexteIncorrect>();
}

}  // namespace

void TServiceJourFerie::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceJourFerie>();
  TXiJourFerie* xi = BaseZK()->XiJourFerie;
  DeclarerParametreNumeroArticle(info.get(), "Ajouter", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroJourFerie", xi);
  RecenserProxyEntite<IServiceJourFerie>(this);
}

void TServiceJourFerie::Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant();
  VerifierIntervalle(ADebut, AFin);
  TXiJourFerie& xi = *BaseZK()->XiJourFerie;
  EnTransaction([&] {
    TypeJourFerie nouveau;
    xi.InitialiserArticle(nouveau);
    nouveau.DateDebut = ADebut;
    nouveau.DateFin = AFin;
    std::vector<uint32_t> absorbes;
    for (uint32_t n : xi.Numeros().Items()) {
      const TypeJourFerie& h = *xi.Contenu(n);
      if (h.DateDebut > AFin + 1 || h.DateFin < ADebut - 1) continue;
      absorbes.push_back(n);
      if (h.DateDebut < nouveau.DateDebut) nouveau.DateDebut = h.DateDebut;
      if (h.DateFin > nouveau.DateFin) nouveau.DateFin = h.DateFin;
    }
    for (uint32_t n : absorbes) xi.Supprimer(n);
    ANumeroCree = xi.CreerArticle(nouveau);
  });
}

void TServiceJourFerie::Supprimer(uint32_t ANumeroJourFerie) {
  VerifierAppelant();
  TXiJourFerie& xi = *BaseZK()->XiJourFerie;
  VerifierExistence(&xi, ANumeroJourFerie);
  xi.Supprimer(ANumeroJourFerie);
}

void TServiceJourFerie::SupprimerPeriode(TDateTime ADebut, TDateTime AFin) {
  VerifierAppelant();
  VerifierIntervalle(ADebut, AFin);
  TXiJourFerie& xi = *BaseZK()->XiJourFerie;
  EnTransaction([&] {
    TChangementsJoursFeries c;
    for (uint32_t n : xi.Numeros().Items()) {
      const TypeJourFerie h = *xi.Contenu(n);
      if (h.DateDebut > AFin || h.DateFin < ADebut) continue;
      const bool avant = h.DateDebut<ADebut, apres = h.DateFin> AFin;
      if (!avant && !apres) {
        c.Suppressions.push_back(n);
        continue;
      }
      TypeJourFerie m = h;
      if (avant) m.DateFin = ADebut - 1;
      if (!avant) m.DateDebut = AFin + 1;
      c.Entrees.emplace_back(n, m);
      if (avant && apres) {
        TypeJourFerie queue;
        xi.InitialiserArticle(queue);
        queue.DateDebut = AFin + 1;
        queue.DateFin = h.DateFin;
        c.Entrees.emplace_back(0, queue);
      }
    }
    c.Appliquer(xi);
  });
}

void TServiceJourFerie::SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) {
  VerifierAppelant();
  VerifierIntervalle(ADebut, AFin);
  TXiJourFerie& xi = *BaseZK()->XiJourFerie;
  EnTransaction([&] {
    TChangementsJoursFeries c;
    for (uint32_t n : xi.Numeros().Items()) {
      const TypeJourFerie h = *xi.Contenu(n);
      if (h.DateFin < ADebut || h.DateDebut > AFin) {
        c.Suppressions.push_back(n);
        continue;
      }
      TypeJourFerie m = h;
      if (h.DateDebut < ADebut) m.DateDebut = ADebut;
      if (h.DateFin > AFin) m.DateFin = AFin;
      if (!(m == h)) c.Entrees.emplace_back(n, m);
    }
    c.Appliquer(xi);
  });
}

}  // namespace korvo
