// TAbonnementsBaseZK: the subscriptions of a per-base object (a cache) to the changes of some tables of the planning
// base, to the changes of some of its parameter blocks, and to the events of the stored base that holds it; every
// subscription still held is removed when the object goes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "bases/NetBase.h"
#include "tables/Publisher.h"

namespace korvo {

class TBaseXiZK;
class TParametresBase;
class TXiClientServeur_;

// Settings as their blocks publish them.
inline constexpr std::string_view kParametreGestionParEleves = "AGESTIONPARELEVES";
inline constexpr std::string_view kParametreLienSelonElevesAutresClasses = "ALIENSELONELEVESAUTRESCLASSES";
inline constexpr std::string_view kParametrePremiereDate = "APREMIEREDATE";

// A parameter notification of a block (subscribed on the block's node): whether it replaced the whole block or
// changed one of the named settings.
bool NotificationParametreConcerne(const TypeCheminEvenement& AParties, std::initializer_list<std::string_view> ANoms);

// Main thread only: notifications arrive there, inside the change that publishes them.
class TAbonnementsBaseZK : public TObjet {
  KORVO_CLASSE(TAbonnementsBaseZK, TObjet)
 public:
  // AEvenements: the stored base's event invoker; may be null (a base held in memory only).
  TAbonnementsBaseZK(TInvocateurEvenementNetBase* AEvenements, TBaseXiZK& ABaseXiZK);
  ~TAbonnementsBaseZK() override;
  TAbonnementsBaseZK(const TAbonnementsBaseZK&) = delete;
  TAbonnementsBaseZK& operator=(const TAbonnementsBaseZK&) = delete;

 protected:
  // Every change of the table, before and after (the number of a deletion's after-notification is 0).
  void AbonnerTable(TXiClientServeur_* ATable);
  // Every notification of the block: a replacement of all its values (generic) or the change of one setting.
  void AbonnerParametres(TParametresBase* ABloc);
  void AbonnerEvenementsBase();
  // Removes the table and parameter subscriptions.
  void Desabonner();

  virtual void EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) {}
  // The same with the notification's argument: before a creation or a modification, the record about to be
  // written, which the subscriber may still change. Calls EvenementTable unless overridden.
  virtual void EvenementTableAvecArgument(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                                          void* /*AArgument*/) {
    EvenementTable(ATable, AOperation, AArticle);
  }
  // AParties: the operation's name and the setting's name, or nothing for a generic notification.
  virtual void EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) {}
  // The stored base's events; the destruction removes the listener before this is called.
  virtual void EvenementBase(TypeEvenementNetBase AEvenement) {}

  TBaseXiZK& Base() const { return FBase; }

 private:
  TypeCallbackNotification RappelTable(TXiClientServeur_* ATable);
  TypeCallbackNotification RappelParametres(TParametresBase* ABloc);
  TMethode<void(TNetBase*, TypeEvenementNetBase)> RappelBase();
  void RetirerEvenementsBase();

  TBaseXiZK& FBase;
  TRef<TInvocateurEvenementNetBase> FEvenements;
  bool FEcouteBase = false;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TParametresBase*> FBlocs;
};

}  // namespace korvo
