#include "Librairies/LibrairiesKorvo/BoutonsDialogue.h"

namespace korvo {

std::string LibelleBouton(TKvBDBouton ABouton) {
  switch (ABouton) {
    case TKvBDBouton::KvBYes:
      return LireChaine(BoutonsDialogue_RS_Oui);
    case TKvBDBouton::KvBYesToAll:
      return LireChaine(BoutonsDialogue_RS_OuiPourTous);
    case TKvBDBouton::KvBNo:
      return LireChaine(BoutonsDialogue_RS_Non);
    case TKvBDBouton::KvBNoToAll:
      return LireChaine(BoutonsDialogue_RS_NonPourTous);
    case TKvBDBouton::KvBCancel:
      return LireChaine(BoutonsDialogue_RS_Annuler);
    case TKvBDBouton::KvBOK:
      return LireChaine(BoutonsDialogue_RS_Valider);
    case TKvBDBouton::KvBRetry:
      return LireChaine(BoutonsDialogue_RS_Reessayer);
    case TKvBDBouton::KvBFermer:
      return LireChaine(BoutonsDialogue_RS_Fermer);
    case TKvBDBouton::KvBCreer:
      return LireChaine(BoutonsDialogue_RS_Creer);
    case TKvBDBouton::KvBInterrompre:
      return LireChaine(BoutonsDialogue_RS_Interrompre);
    case TKvBDBouton::KvBExporter:
      return LireChaine(BoutonsDialogue_RS_Exporter);
    case TKvBDBouton::KvBAucun:
      break;
  }
  return {};
}

int ResultatModal(TKvBDBouton ABouton) {
  switch (ABouton) {
    case TKvBDBouton::KvBYes:
      return 6;
    case TKvBDBouton::KvBYesToAll:
      return 14;
    case TKvBDBouton::KvBNo:
      return 7;
    case TKvBDBouton::KvBNoToAll:
      return 13;
    case TKvBDBouton::KvBCancel:
      return 2;
    case TKvBDBouton::KvBOK:
    case TKvBDBouton::KvBFermer:
    case TKvBDBouton::KvBExporter:
      return 1;
    case TKvBDBouton::KvBRetry:
      return 4;
    case TKvBDBouton::KvBAucun:
    case TKvBDBouton::KvBCreer:
    case TKvBDBouton::KvBInterrompre:
      break;
  }
  return 0;
}

TKvBDBouton BoutonAnnulation(TKvBDBoutons ABoutons) {
  for (const TKvBDBouton b : {TKvBDBouton::KvBCancel, TKvBDBouton::KvBNoToAll, TKvBDBouton::KvBNo})
    if (ABoutons.Contient(b)) return b;
  return TKvBDBouton::KvBFermer;
}

}  // namespace korvo
