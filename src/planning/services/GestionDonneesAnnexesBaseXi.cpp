#include "planning/services/GestionDonneesAnnexesBaseXi.h"

#include <cstring>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/NetBaseTrans.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {

constexpr size_t TailleSimulation = sizeof(DonneesAnnexesSimulation) - 1;

bool EstSimulation(const TypeOctets& annexes) {
  return annexes.size() == TailleSimulation &&
         std::memcmp(annexes.data(), DonneesAnnexesSimulation, TailleSimulation) == 0;
}

}  // namespace

TypeOctets TGestionDonneesAnnexesBaseXi::ProduireDonneesAnnexes() {
  if (!FBase || !FBase->EnSimulation()) return {};
  return TypeOctets(DonneesAnnexesSimulation, DonneesAnnexesSimulation + TailleSimulation);
}

TRef<IInterface> TGestionDonneesAnnexesBaseXi::OuvrirContexte(const TypeOctets& annexes) {
  bool simulation = false;
  if (!annexes.empty()) {
    if (!EstSimulation(annexes)) throw Exception(LireChaine(GestionDonneesAnnexesBaseXi_RS_DonneesAnnexesInconnues));
    simulation = true;
  }
  if (!FBase) throw Exception(LireChaine(GestionDonneesAnnexesBaseXi_RS_DonneesAnnexesInconnues));
  TRef<ITransactionBase> transaction = FBase->CreerTransaction(simulation);
  if (transaction && !simulation && transaction->EnSimulation()) {
    transaction->Rollback();
    throw Exception(LireChaine(GestionDonneesAnnexesBaseXi_RS_TransactionForceeEnSimulation));
  }
  return TRef<IInterface>(transaction);
}

void TGestionDonneesAnnexesBaseXi::FermerContexte(IInterface* contexte, bool succes) {
  TRef<ITransactionBase> transaction = Supports<ITransactionBase>(contexte);
  if (!transaction) return;
  if (succes && !transaction->EnSimulation())
    transaction->Commit();
  else
    transaction->Rollback();
}

void TGestionDonneesAnnexesBaseXi::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  TRef<IContexteSerialisation> contexte = formateur->GetContexteSerialisation();
  if (auto* net = dynamic_cast<TNetBaseTrans*>(NetBaseDuContexte(contexte.get()))) FBase = net->GetBaseXi();
}

void InitialiserGestionDonneesAnnexesBaseXi() {
  UneSeuleFois([] { DeclarerMetaInfoClasse<TGestionDonneesAnnexesBaseXi>(); });
}

}  // namespace korvo
