#pragma once
// A customer of the salon day (the salon-1 customer; MixedCustomer changes
// what differs in salons 2 and 3, where boys come too). Created at the door by the day
// screen, it draws its look and hair from the day's bag, shows its hearts,
// moves on one frame of its timeline per update, and leaves counted as lost
// when its last heart goes. Its figure class (LEVEL1CUSTOMER ...) runs the
// creation steps once its own virtual steps are in place (create()).
#include <string>
#include <vector>

#include "actors/Request.h"
#include "actors/Style.h"
#include "shell/BaseClip.h"

namespace shell {
class DayScreen;
}

namespace actors {

class Customer : public shell::BaseClip {
public:
    Customer();

    int frameNow = 1;
    int frameHair = 1;
    bool idle = true;
    bool tunggu = true;
    int counterIdle = 0;
    int hatiNow = 0;
    std::string tempatCust;
    bool bayar = false;
    bool bolBox = false;
    bool bolClicked = false;
    int idxbayar = 0;
    int durasiHati = 0;
    int jumKasir = 0;
    // Its payment has been taken: patience no longer runs and it leaves only
    // as the cash animation ends.
    bool lunas = false;
    bool bolHati = false;
    int indexCust = 0;
    // Touch: the customer may be dragged (seated, or a new request at a
    // station) or tapped (placed at a station for the owner).
    bool draggable = false;
    bool tappable = false;

    // What she asks for now and whether her balloon shows it: the balloon
    // is drawn from these and never read back.
    Request request() const { return request_; }
    const std::string& requestLabel() const { return labelOf(request_); }
    bool asking() const { return asking_; }
    // Asks for r: the balloon shows its frame.
    void ask(Request r);
    // The balloon shown or hidden; the request stays.
    void showRequest(bool shown);

    // A service segment of the figure: its first frame stops the patience
    // clock, its end frame reports the service's end, its return frame goes
    // back to "idle".
    enum class Service { Bath, Potong, Cat, Blow, Cream, Mani };
    struct ServiceSegment {
        int start, end, back;
        Service service;
    };
    // The segments of this figure.
    virtual std::vector<ServiceSegment> serviceSegments() const;

    // Newcomer rule and bag removal.
    virtual void cekCustomerBaru();
    void Update() override;
    void describe(rt::FieldSink& sink) const override;

    // Face frame for a number of hearts (0: keep the face).
    static int faceFrame(int hearts);
    // Draws hearts 1..hatiNow full with the highest marked, the rest empty.
    void drawHearts();
    // Drawing only: the last heart beats while its patience runs out.
    void flashLastHeart();
    // Shows a face frame on the look's face.
    void showFace(int frame);
    // The salon whose tables the customer reads.
    virtual int salon() const { return 1; }
    // The colours of her salon's hair drawings (4, 5 or 6), and her hair
    // style as a value: the hair is drawn from it, never read back.
    int hairColours() const { return salon() <= 1 ? 4 : salon() == 2 ? 5 : 6; }
    Style style() const { return styleAtFrame(frameHair, hairColours()); }
    void wearStyle(Style style);
    // A boy's figure (salons 2 and 3).
    virtual bool isCowok() const { return false; }
    // How many customers the day had created before this one.
    int createdBefore() const { return createdBefore_; }
    // A look whose fall to one heart takes a heart from everyone else.
    virtual bool heartSpreader() const { return false; }
    // The customer has walked out: nothing is done for it any more.
    bool hasLeft() const { return left_; }
    // Walked out by the day screen's own rule (after a chosen service with
    // no heart left): it stops taking the broadcast for good.
    void markLeft();
    // Walked out with no heart left, the day having taken it off its lists
    // (shell::DayScreen::customerLeaves): nothing is done for it any more.
    void markGone() { left_ = true; }

    // Where a seated customer's balloon (its tail's tip) and heart row (its
    // centre) stand from her feet: inside her own station's drawing, the row
    // over her lap and the balloon beside her face, on the side the worker
    // stands at, so that neither lies over a neighbouring station.
    static constexpr rt::Point kStationBalloon{43, -44};
    static constexpr rt::Point kStationRow{2, -40};
    static constexpr double kSpaRowY = -30;
protected:
    // Creation steps: run by the figure class's constructor.
    void create();
    virtual void chooseLookAndHair();
    virtual void setUpFigure();
    // Adds the service segments' frame scripts.
    void addServiceScripts();
    void endFrame(Service service);
    // Heart spreading on falling to one heart (salons 2 and 3).
    virtual void onOneHeart() {}
    // The look bag drawn from: the girls' (or only) bag of the running day.
    std::vector<int>* bag() const;
    static int drawFrom(std::vector<int>& bag, const std::vector<int>& table);
    static int oneTo(int k);
    // The hair a look comes with on a day: its own, or one of the day's
    // styles drawn (rules/looks.json).
    int hairOf(int look, int day) const;
    // Removes the first entry equal to value; an emptied bag is its table again.
    static void removeOnce(std::vector<int>& bag, int value, const std::vector<int>& table);
    // Every other customer of the day with a heart left loses one at its
    // next running update; once per fall to one heart.
    void spreadHearts();
    // The boys' bag of the salon day, or nullptr.
    std::vector<int>* boysBag() const;
    rt::MovieClip* part(const std::string& name) const;
    void leanHead(int pose);
    void showStationFront(int pose);

private:
    Request request_ = Request::None;
    bool asking_ = false;
    void takeHeart();
    // Drawing only: the clothes sit on a waiting chair or at a station and
    // stand anywhere else (walking, carried, in the pay queue, at the door).
    void showPose();
    // Drawing only: the heart row (and its breaking heart) over the head, or
    // held like a ticket in the pay line, where other figures are drawn over
    // the heads.
    void placeHearts();
    // Drawing only: a balloon that would lie over the face of a customer at
    // a station behind her (upright, leaning back or lying) steps aside
    // (none of them move).
    void placeBalloon();
    // Moves a balloon or heart row to its new place, dropping the day's
    // shift of it.
    static void moveCue(rt::DisplayObject& cue, double x, double y);
    // Seated at her station's spot (not carried off it, nor on her way).
    bool atStationSpot() const;
    // A customer at a station: where her face is drawn, from her feet
    // (turned while she leans back at the wash or lies at the spa).
    bool stationFace(rt::Point& face) const;
    // Where the customer was when its place last changed: she sits only
    // while she is there (a drag moves her off it).
    std::string poseAt_;
    double poseX_ = 0, poseY_ = 0;
    bool leaning_ = false;
    int leanPose_ = 0;
    // The balloon's place as the layout puts it, before any step aside.
    bool balloonHome_ = false;
    double balloonX_ = 0, balloonY_ = 0;
    // No heart left: it tells its day, which takes it out (a customer that
    // has paid leaves only by its cash animation).
    void leave();
    // The day screen the customer lives on, or nullptr.
    static shell::DayScreen* dayScreen();
    int createdBefore_ = 0;
    bool left_ = false;
};

}  // namespace actors
