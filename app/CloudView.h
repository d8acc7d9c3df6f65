#pragma once
// The 3D view of the main window: a PCL visualiser rendering into the form's
// QVTKOpenGLNativeWidget. All PCL visualisation code lives behind this class, so the
// window's own headers stay free of PCL and VTK.
#include <PointInfo.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QVTKOpenGLNativeWidget;
namespace pcl::visualization {
class PCLVisualizer;
}

class CloudView {
public:
    using Cloud = pcl::PointCloud<PointInfo>;
    struct Colour {
        unsigned char r, g, b;
    };
    struct Vec3 {
        double x, y, z;
    };

    // Binds a new visualiser named "viewer" to the widget and adds the fixed axes marker.
    explicit CloudView(QVTKOpenGLNativeWidget* screen);
    ~CloudView();
    CloudView(const CloudView&) = delete;
    CloudView& operator=(const CloudView&) = delete;

    // Key-down events of the view (the key's character); registered once.
    void setKeyHandler(std::function<void(char key)> handler);
    // A synthesised key press and release delivered to this view's own interactor, as the
    // user's key would be (never to the desktop or another window).
    void pressKey(char key, const std::string& keySym);

    // Adds a frame cloud coloured by each point's rgb field; nothing when the id exists.
    void addFrameCloud(const std::string& id, const Cloud::ConstPtr& cloud, int pointSize);
    // Adds a frame cloud with the geometry only (PCL's default colour).
    void addPlainCloud(const std::string& id, const Cloud::ConstPtr& cloud, int pointSize);
    // Adds an overlay cloud in one colour.
    void addColourCloud(const std::string& id, const Cloud::ConstPtr& cloud, Colour colour, int pointSize);
    void removeCloud(const std::string& id);
    bool contains(const std::string& id) const;

    // The axes "coordinate" (size 0.5 at the origin), added and removed through PCL.
    void addAxes();
    void removeAxes();

    // Removes every cloud, shape, text and axes that was added through the visualiser's
    // ids, and nothing else, so later adds under the same ids succeed.
    void removeAllItems();

    // Picking, delivered by PCL in the GUI thread from this view's interactor. The area
    // pick gives the picked indices per cloud id; the point pick gives index -1 when
    // nothing was hit.
    using AreaPickHandler = std::function<void(const std::map<std::string, std::vector<int>>& indicesByCloud)>;
    void setAreaPickHandler(AreaPickHandler handler);
    void setPointPickHandler(std::function<void(int index, Vec3 position)> handler);
    // The world position under the interactor's last event position (any rendered surface).
    Vec3 worldPointAtEvent();

    // Shapes and texts; colours are 0..1 per component.
    void addLine(const std::string& id, Vec3 from, Vec3 to, Vec3 rgb, double opacity = 1.0);
    void addText3D(const std::string& id, const std::string& text, Vec3 position, double scale, Vec3 rgb);
    // Adds a 2D text or, when the id exists, replaces its text and place.
    void showText2D(const std::string& id, const std::string& text, int x, int y, int fontSize, Vec3 rgb);
    void removeShape(const std::string& id);
    void removeText3D(const std::string& id);
    void removeAllShapes();
    // A wireframe circle in the x-y plane: a plain actor of the renderer, which only
    // removeAllActors takes away again.
    void addCircle(double radius, Vec3 centre, Vec3 rgb);
    // Every 3D actor of the first renderer, tracked or not (the ids stay known to the visualiser).
    void removeAllActors();
    void setParallelProjection(bool on);

    void setCamera(Vec3 position, Vec3 focalPoint, Vec3 up);
    void resetCamera();
    void updateCamera();
    // Asks the widget to repaint.
    void render();

private:
    QVTKOpenGLNativeWidget* m_Screen;
    std::shared_ptr<pcl::visualization::PCLVisualizer> m_pViewer;
    struct AxesMarker;
    std::unique_ptr<AxesMarker> m_AxesMarker;
    std::function<void(char key)> m_KeyHandler;
    AreaPickHandler m_AreaPickHandler;
    std::function<void(int index, Vec3 position)> m_PointPickHandler;
};
