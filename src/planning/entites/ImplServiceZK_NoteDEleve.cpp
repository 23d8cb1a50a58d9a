#include "planning/entites/ImplServiceZK_NoteDEleve.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

void TServiceNoteDEleve::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceNoteDEleve>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroEleve", b.XiEleve);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroDevoir", b.XiDevoir);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiNoteDEleve);
  for (const char* m : {"ModifierValeur", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroNoteDEleve", b.XiNoteDEleve);
  RecenserProxyEntite<IServiceNoteDEleve>(this);
}

void TServiceNoteDEleve::Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool,
                               uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitGererDevoirs);
  TXiNoteDEleve& xi = *BaseZK()->XiNoteDEleve;
  TypeNoteDEleve note;
  xi.InitialiserArticle(note);
  note.Note = ANote;
  note.NumeroEleve = ANumeroEleve;
  note.NumeroDevoir = ANumeroDevoir;
  // The table checks the student and the assignment, and refuses a second mark of the pair.
  ANumeroCree = xi.CreerArticle(note);
}

void TServiceNoteDEleve::ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool) {
  VerifierAppelant(&DroitGererDevoirs);
  ModifierChampArticle(*BaseZK()->XiNoteDEleve, ANumeroNoteDEleve, &TypeNoteDEleve::Note, ANote);
}

void TServiceNoteDEleve::Supprimer(uint32_t ANumeroNoteDEleve, bool) {
  VerifierAppelant(&DroitGererDevoirs);
  SupprimerArticle(*BaseZK()->XiNoteDEleve, ANumeroNoteDEleve);
}

}  // namespace korvo
