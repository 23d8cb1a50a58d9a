// TGestionDonneesAnnexesBaseXi: the annex-data manager of a served base, which brackets every remote call with the
// call's transaction: a normal one without annex data, a simulation one (always rolled back) for the 10 bytes
// "SIMULATION", a refusal for anything else. Its written form carries nothing; read back, it serves the base of the
// reading context. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/ObjetSerialisable.h"
#include "tables/I_ProxyServiceInvocable.h"

namespace korvo {

class TBaseXi;

KORVO_RS(GestionDonneesAnnexesBaseXi, DonneesAnnexesInconnues, "Le serveur a reçu des données dans un format inconnu");
KORVO_RS(GestionDonneesAnnexesBaseXi, TransactionForceeEnSimulation,
         "Cette base n'enregistre aucune modification (copie cliente) : l'appel est refusé");

// The annex data of a simulation call.
inline constexpr char DonneesAnnexesSimulation[] = "SIMULATION";

class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
  KORVO_SERIALISABLE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IGestionDonneesAnnexes)
 public:
  // The base is bound when the manager is read.
  TGestionDonneesAnnexesBaseXi() : TObjetSerialisable(true) {}
  explicit TGestionDonneesAnnexesBaseXi(TBaseXi* ABase) : TObjetSerialisable(true), FBase(ABase) {}

  TBaseXi* Base() const { return FBase; }
  // The annex data of an outgoing call: "SIMULATION" while the base is in simulation, else nothing.
  TypeOctets ProduireDonneesAnnexes();
  // The call's transaction (as the context); an exception of the unknown format, the method not called, for
  // annex data other than nothing or "SIMULATION"; an exception too, the method not called, when the base turns
  // a normal transaction into a simulation (a client copy): the call's writes would be dropped on success.
  TRef<IInterface> OuvrirContexte(const TypeOctets& annexes) override;
  // A successful call's normal transaction is committed; any other is rolled back.
  void FermerContexte(IInterface* contexte, bool succes) override;

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  TBaseXi* FBase = nullptr;
};

void InitialiserGestionDonneesAnnexesBaseXi();

}  // namespace korvo
